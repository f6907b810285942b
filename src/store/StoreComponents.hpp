#pragma once

/// Registers the store's components and their handlers with the component list.
void RegisterStoreComponents();
