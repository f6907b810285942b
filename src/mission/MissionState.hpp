#pragma once

#include <array>
#include <cstddef>

#include "mission/MissionRecords.hpp"
#include "mission/ShopItem.hpp"

/// The mission being played and what the player takes into it: the records read from its file
/// (MissionData), the six one-play power-ups of the mission dialog and the items of the item shop.
/// A run starts from MissionState{}.
struct MissionState final {
    /// The power-ups hold for exactly one play: the result dialog and leaving a level clear them all.
    struct PowerUps final {
        bool MoreMoney = false;         // item 1: the fund grows by half of itself
        bool MoreTime = false;          // item 2: half as many days again, rounded up
        bool DoubleMoney = false;       // item 3: every sale pays twice
        bool PriceDrop = false;         // item 4: cheaper machines, seeds and animals
        bool CustomerIncrease = false;  // item 5: half of maxCustomer again as extra customers
        bool FillRateMeter = false;     // item 6: the rating meter starts at 40 % of its target
    };

    MissionRecords records;  // the mission in use: everything that runs during the level starts from here
    MissionRecords spare;    // what the next read fills, so that a failed read leaves `records` usable
    int readCount = 0;       // installs of new records: whoever keeps a pointer to a record checks it is this read's
    PowerUps powerUps;
    std::array<bool, kShopItemCount> boughtItem{};  // entry k - 1: shop item k is owned for the next play

    /// The power-up's flag, by its field (`&PowerUps::MoreTime`), owned for the next play.
    void GrantPowerUp(bool PowerUps::*powerUp) { powerUps.*powerUp = true; }
    void ClearPowerUps() { powerUps = {}; }
    /// Shop item `index + 1` owned or not (the stored list of what was bought, read back).
    void SetShopItemOwned(std::size_t index, bool owned) {
        if (index < boughtItem.size()) boughtItem[index] = owned;
    }
};

inline MissionState missionState;
