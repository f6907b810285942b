#pragma once

// What the numbers of a mission file may be. Each bound comes from what the number means and
// leaves the play's arithmetic room (the MoreMoney and MoreTime power-ups add half, the store
// multiplies the customers), far past anything a mission needs: the shipped missions start with
// at most 23,600 in money, aim for at most 27,800, last at most 33 days and admit at most 140
// customers.
struct MissionLimits final {
    static constexpr int kMaxMoney = 100'000'000;  // start, targets and star thresholds
    static constexpr int kMaxDays = 3'650;
    static constexpr int kMaxCustomers = 100'000;  // customers a store admits, rating stars to earn
    static constexpr int kMaxDiamondReward = 10'000;
    static constexpr int kFirstPlace = 1;  // the farm
    static constexpr int kLastPlace = 3;   // the store
    static constexpr int kMaxLevel = 4;    // fields, machines, staff and buildings have four levels
};
