#include "frontend/BoughtItems.hpp"

#include <cstddef>
#include <vector>

#include "common/ProcessValues.hpp"
#include "frontend/BoolArrayPref.hpp"
#include "frontend/ItemPowerUp.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"

namespace {

// The stored list: the power-ups by number first, then the shop items by number.
constexpr std::size_t kFlags = ItemPowerUp::kCount + DialogShop::kItemCount;

std::vector<bool> FlagsInMemory() {
    std::vector<bool> flags;
    flags.reserve(kFlags);
    for (int id = 1; id <= ItemPowerUp::kCount; ++id) flags.push_back(ItemPowerUp::Flag(id));
    for (const bool owned : missionState.boughtItem) flags.push_back(owned);
    return flags;
}

}  // namespace

void BoughtItems::Store() { BoolArrayPref::Set(kEy, FlagsInMemory()); }

void BoughtItems::Restore() {
    std::vector<bool> flags = BoolArrayPref::Get(kEy);
    // A shorter list (or none) owns nothing beyond its end.
    flags.resize(kFlags, false);
    for (int id = 1; id <= ItemPowerUp::kCount; ++id) ItemPowerUp::Flag(id) = flags[static_cast<std::size_t>(id - 1)];
    for (std::size_t k = 0; k < missionState.boughtItem.size(); ++k) missionState.SetShopItemOwned(k, flags[ItemPowerUp::kCount + k]);
}

void BoughtItems::Clear() {
    missionState.ClearPowerUps();
    DialogShop::ResetBoughtItem();
    Store();
}
