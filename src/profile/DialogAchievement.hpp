#pragma once

/// The achievement counters and ladders. The feeding operations are used by every place of the game
/// to count toward a group and to announce a reached target; the front end reads the ladders at
/// start-up and shows the dialog and the banners.
class DialogAchievement final {
public:
    /// Adds amount to group's counter and marks the current level reached when its target is met.
    /// The table is stored at once, in the transaction of the action that moved the counter.
    static void AddDataAchievement(int group, int amount);
    /// Sets group's counter to value and marks the current level reached when its target is met;
    /// stored as AddDataAchievement is.
    static void ReplaceDataAchievement(int group, int value);
    /// How many rows of the dialog have a reward to collect (the map's badge shows it).
    static void SetCollectableCount(int rows);

private:
    static void MarkReached(int group);
};
