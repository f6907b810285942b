#pragma once

#include <string>
#include <vector>

#include "frontend/DialogAbs.hpp"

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

/// The achievements dialog of the mission map: one row per group with its current level, progress
/// and Get button, and the badge on the map's button. The feeding operations are used by every
/// place of the game to count toward a group and to announce a level reached.
class DialogAchievement final : public DialogAbs {
public:
    static inline const std::string ItemAchievement = "Mission/ItemAchievement";

    static inline int countachievement = 0;  // rows whose reward can be collected
    static inline std::vector<std::vector<Achievement>> arrGroupAchievement;  // entry g - 1: levels of group g

    /// Adds amount to group's counter and announces the current level when its target is met.
    static void AddDataAchievement(int group, int amount);
    /// Sets group's counter to value and announces the current level when its target is met.
    static void ReplaceDataAchievement(int group, int value);
    /// Reads the achievement table when no levels are there yet (a table that does not read is
    /// logged and leaves the groups empty).
    static void EnsureLevels();

    static void ResetStatics();

    void Awake() override;
    void Update() override;
    void ShowDialog(Callback callBackShowDialog = {}) override;
    void HideDialog(Callback callBackHideDialog = {}) override;
    void CountAchievementFinish();

private:
    static void MarkReached(int group);
    void ShowBadge();
};
