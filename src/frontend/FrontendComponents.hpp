#pragma once

/// Registers the front end's components and their handlers with the component list.
void RegisterFrontendComponents();
