#pragma once

#include <optional>

/// When the town's staff house opens: a store without staff tells the player the mission to wait for.
class StaffHouseOpening final {
public:
    /// The first mission after `mission` whose town opens the staff house; nullopt when none does.
    static std::optional<int> NextAfter(int mission);
};
