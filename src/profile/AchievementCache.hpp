#pragma once

/// The stored progress of one achievement group: the level reached, its counter, and whether the
/// player has been told that the level's target was met.
struct AchievementCache final {
    int Group = 1;
    int Level = 1;
    int Value = 0;
    int Notify = 0;

    bool operator==(const AchievementCache&) const = default;
};
