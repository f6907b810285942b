#pragma once

#include <array>
#include <string_view>

#include "common/TextKeys.hpp"
#include "mission/ShopItem.hpp"

// The mission item shop. This part is process-wide: which of the 17 items the player owns for the
// next play, and the item table (names, descriptions, prices in diamonds, pictures). Item k is entry
// k - 1 of every array.
class DialogShop final {
public:
    static constexpr int kItemCount = kShopItemCount;

    // The name is shown in English in both languages.
    static constexpr std::array<std::string_view, kItemCount> en_name{
        "Super Seeds", "Grown Faster", "Amazing Machine", "Super Hands", "Radio",         "Save Money",
        "Sale-off",    "Automatic",    "Machine Guide",   "Star Bonus",  "Dr. X",         "Mechanic",
        "Take Care",   "Best Ads",     "Percent +",       "15% Off",     "Weather Gifts",
    };
    /// Each item's description, by text key (in the general text tables).
    static constexpr const auto& detailKeys = TextKey::ShopItemDetails;
    static constexpr std::array<int, kItemCount> kPrices{2, 2, 2, 3, 3, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 2, 2};
    static constexpr std::array<std::string_view, kItemCount> kPictures{
        "Mission/item shop/item01", "Mission/item shop/item02", "Mission/item shop/item03", "Mission/item shop/item04",
        "Mission/item shop/item05", "Mission/item shop/item06", "Mission/item shop/item07", "Mission/item shop/item08",
        "Mission/item shop/item09", "Mission/item shop/item10", "Mission/item shop/item11", "Mission/item shop/item12",
        "Mission/item shop/item13", "Mission/item shop/item14", "Mission/item shop/item15", "Mission/item shop/item16",
        "Mission/item shop/item17",
    };

    /// Whether the player owns the item for the next (or running) play.
    static bool IsBought(ShopItem item);
    /// The item is owned for the next play (bought in the shop or given by a daily gift).
    static void Grant(ShopItem item);
    /// No item is owned any more (every entry to the mission map, and the end or abandon of a play).
    static void ResetBoughtItem();
};
