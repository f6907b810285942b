#pragma once

/// Registers the tutorials' components and their handlers with the component list.
void RegisterTutorialComponents();
