#pragma once

#include <string>

/// What the player owns for the next play: the six power-ups of the mission dialog and the 17
/// items of its shop, bought for diamonds or granted by a daily gift. They are stored with the
/// payment (in its transaction), so a quit, a kill or a visit to the title loses none of them;
/// they go when the play that uses them ends (its result opens or the player leaves it).
class BoughtItems final {
public:
    static inline const std::string kEy = "bought_items";

    /// Stores the flags in memory (in the transaction of the purchase or gift that set one).
    static void Store();
    /// Sets the flags in memory from the store: what was paid for and not used yet.
    static void Restore();
    /// Nothing is owned any more, in memory and in the store.
    static void Clear();
};
