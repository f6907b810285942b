#pragma once

/// Registers the diamond store's components and their handlers with the component list.
void RegisterPurchaseComponents();
