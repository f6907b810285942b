#pragma once

#include <vector>

#include "platform/Component.hpp"
#include "profile/Achievement.hpp"

/// One row of the achievements dialog: a group's current level with its title, description,
/// reward, progress bar, and the Get button once the target is met.
class ItemAchievement final : public platform::Component {
public:
    void SetData(int group, const std::vector<Achievement>& levels, int currentLevel, int currentValue);
    void UpdateData(int currentLevel, int currentValue);
    void ButtonGet();

    bool finish = false;
    std::vector<Achievement> achievementGroup;
    int currentLevelAchievement = 1;
    int currentValue = 0;
    int groupAchievement = 0;
    int targetValue = 0;

private:
    void ShowLevel(bool withTitle);
};
