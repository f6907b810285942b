/*
 * Keeps shop ownership as one flag per item in missionState.
 */
#include "mission/DialogShop.hpp"

#include <cstddef>

#include "mission/MissionState.hpp"

namespace {
// Item 1 maps to flag 0; at() throws for a number outside the array.
std::size_t FlagOf(ShopItem item) { return static_cast<std::size_t>(static_cast<int>(item) - 1); }
}  // namespace

bool DialogShop::IsBought(ShopItem item) { return missionState.boughtItem.at(FlagOf(item)); }

void DialogShop::Grant(ShopItem item) { missionState.boughtItem.at(FlagOf(item)) = true; }

void DialogShop::ResetBoughtItem() { missionState.boughtItem.fill(false); }
