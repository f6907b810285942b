#pragma once

#include <cstddef>

/// Keeps the stored level of every achievement group on its group's ladder. A stored profile may
/// hold any 16-bit level; the dialog and its Get button index the ladder with it.
class AchievementLevels final {
public:
    /// A stored level below 1 starts the ladder again at level 1; one above the last level + 1 is
    /// the complete group (last level + 1). Each repair is logged. Groups whose ladder is not read
    /// yet are left as they are: the next reading repairs them.
    static void Repair();
    /// Whether level is a level of a ladder of the given size, one whose reward can be paid.
    static bool OnLadder(int level, std::size_t ladderSize);
};
