/*
 * Checks the diamond balance without deducting anything, and opens the in-app store on a
 * shortfall.
 */
#include "profile/DiamondStoreLink.hpp"

#include "common/GameCalls.hpp"
#include "profile/ProfileState.hpp"

bool DiamondStoreLink::HoldsOrOpensStore(int diamonds) {
    if (profileState.player.diamond >= diamonds) return true;
    OpenStore();
    return false;
}

void DiamondStoreLink::OpenStore() { GameCalls::ShowInapp(); }
