#pragma once

/// The store's process-wide values: what the town and the level share with the store of the running
/// play. Reset with `storeState = {}`.
struct StoreState {
    /// The play's customer count and the extra customers still to come (power-up, advertising,
    /// arrivals that found every queue full); a new play starts them again.
    struct Arrivals {
        int bonusCustomer = 0;
        int maxCustomer = 0;
        /// Advertising asked for the extra customers to come at once.
        bool isAddCustomer = false;
    };

    Arrivals arrivals;
    /// A staff problem came up while the player was away: mark the store button once outside it.
    bool isNeedWarning = false;
};

inline StoreState storeState;
