#pragma once

#include <deque>
#include <string>
#include <vector>

/// One level of an achievement group, as the achievement table lists it.
struct Achievement final {
    int GroupId = 0;  // group number - 1
    int LevelId = 0;  // level number - 1
    std::string Title;
    std::string Detail;     // English
    std::string Detail_Vi;  // Vietnamese
    int Reward = 0;         // diamonds
    int Target = 0;         // counter value needed
    std::string Title_Vi;   // Vietnamese (the English title when the table gives none)
};

/// A level reached and not yet shown: the banners of the screen show them one after the other.
struct PendingAchievement final {
    std::string title;
    std::string detail;
};

/// The achievement counters and ladders. The feeding operations are used by every place of the game
/// to count toward a group and to announce a reached target; the front end reads the ladders at
/// start-up and shows the dialog and the banners.
class DialogAchievement final {
public:
    static inline int countachievement = 0;                                   // rows whose reward can be collected
    static inline std::vector<std::vector<Achievement>> arrGroupAchievement;  // entry g - 1: levels of group g
    static inline std::deque<PendingAchievement> announced;                   // oldest first, in the player's language

    /// Adds amount to group's counter and marks the current level reached when its target is met.
    static void AddDataAchievement(int group, int amount);
    /// Sets group's counter to value and marks the current level reached when its target is met.
    static void ReplaceDataAchievement(int group, int value);

private:
    static void MarkReached(int group);
};
