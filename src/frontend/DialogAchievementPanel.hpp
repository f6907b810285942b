#pragma once

#include <string>

#include "common/DialogAbs.hpp"
#include "common/TemplateNames.hpp"

/// The achievements dialog of the mission map: one row per group of the table with its current
/// level, progress and Get button, and the badge on the map's button with the rewards waiting.
class DialogAchievementPanel final : public DialogAbs {
public:
    static inline const std::string kItemAchievement = TemplateName::ItemAchievement;

    void Awake() override;
    void ShowDialog(Callback callBackShowDialog = {}) override;
    void HideDialog(Callback callBackHideDialog = {}) override;
    /// Counts the rows whose reward can be collected (profileState.achievements.countachievement).
    void CountAchievementFinish();

protected:
    void UpdateDialog() override;

private:
    void ShowBadge();
    /// Orders the rows so that the rewards waiting to be collected stand at the top.
    void PutClaimableFirst();
};
