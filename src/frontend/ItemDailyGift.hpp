#pragma once

#include <array>

#include "platform/Component.hpp"

/// One day slot of the daily gift calendar, named with its day number (1..12).
class ItemDailyGift final : public platform::Component {
public:
    static constexpr std::array<int, 12> kRewards{1, 1, 1, 2, 1, 1, 1, 4, 1, 1, 1, 8};

    void Awake() override;
    void SetData(bool isFinish);
    void ButtonGet();
    /// Grants the reward of day (1..12): diamonds, a mission item or a power-up for the next play.
    static void GrantReward(int day);

    int id = 0;
    bool claimable = false;
};
