#pragma once

// The six one-play power-ups bought in the mission dialog (or granted by a daily gift). They hold
// for exactly one play: the result dialog and leaving a level clear them all.
class MissionPowerUp final {
public:
    static inline bool MoreMoney = false;         // item 1: the fund grows by half of itself
    static inline bool MoreTime = false;          // item 2: half as many days again, rounded up
    static inline bool DoubleMoney = false;       // item 3: every sale pays twice
    static inline bool PriceDrop = false;         // item 4: cheaper machines, seeds and animals
    static inline bool CustomerIncrease = false;  // item 5: half of maxCustomer again as extra customers
    static inline bool FillRateMeter = false;     // item 6: the rating meter starts at 40 % of its target
};
