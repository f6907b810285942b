#pragma once

/// Where the game sends a player for diamonds: the diamond store. Until the store is part of
/// the game the player is told so in a short notice.
class DiamondStoreLink final {
public:
    /// A purchase needs more diamonds than the player holds.
    static void Open();
    /// The player asks for the store itself (the map header's "+").
    static void OpenStore();
};
