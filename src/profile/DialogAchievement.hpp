#pragma once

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
};

/// The achievements dialog of the mission map. The feeding operations are used by every place of
/// the game to count toward a group and to mark a reached target for announcement.
class DialogAchievement final {
public:
    static inline int countachievement = 0;  // rows whose reward can be collected
    static inline std::vector<std::vector<Achievement>> arrGroupAchievement;  // entry g - 1: levels of group g

    /// Adds amount to group's counter and marks the current level reached when its target is met.
    static void AddDataAchievement(int group, int amount);
    /// Sets group's counter to value and marks the current level reached when its target is met.
    static void ReplaceDataAchievement(int group, int value);


private:
    static void MarkReached(int group);
};
