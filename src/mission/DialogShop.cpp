#include "mission/DialogShop.hpp"

#include <cstddef>

namespace {
std::size_t FlagOf(ShopItem item) { return static_cast<std::size_t>(static_cast<int>(item) - 1); }
}  // namespace

bool DialogShop::IsBought(ShopItem item) { return BoughtItem.at(FlagOf(item)); }

void DialogShop::Grant(ShopItem item) { BoughtItem.at(FlagOf(item)) = true; }

void DialogShop::ResetBoughtItem() { BoughtItem.fill(false); }
