#pragma once

/// Registers the store's components and their handlers with the component list.
void RegisterStoreComponents();

/// Puts every process-wide value of the store back as at start-up.
void ResetStoreStatics();
