#pragma once

/// How many items the mission item shop sells.
constexpr int kShopItemCount = 17;

/// The items of the mission item shop, by the number the shop lists them under (1 to 17). Every
/// place that asks whether an item is owned names it here.
enum class ShopItem : int {
    SuperSeeds = 1,
    GrownFaster,
    AmazingMachine,
    SuperHands,
    Radio,
    SaveMoney,
    SaleOff,
    Automatic,
    MachineGuide,
    StarBonus,
    DrX,
    Mechanic,
    TakeCare,
    BestAds,
    PercentPlus,
    FifteenOff,
    WeatherGifts,
};
