#pragma once

/// Where the meta dialogs send a player short of diamonds: the diamond store. Until the store is
/// part of the game the player is told, in a short notice, that the diamonds do not reach.
class DiamondStoreLink final {
public:
    static void Open();
};
