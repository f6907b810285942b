#pragma once

/// Where the game sends a player for diamonds: the diamond store. Every place that spends
/// diamonds asks here first, so that a shortfall opens the store the same way everywhere.
class DiamondStoreLink final {
public:
    /// True when the player holds `diamonds`; otherwise the diamond store opens and false comes back.
    static bool HoldsOrOpensStore(int diamonds);
    /// The player asks for the store itself (the "+" beside the diamond count).
    static void OpenStore();
};
