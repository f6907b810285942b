#pragma once

/// Starting over: the stored profile is erased and what the run holds in memory becomes a new
/// player's too, so that nothing of the old profile is written back when the game quits.
class ProfileReset final {
public:
    static void StartOver();
};
