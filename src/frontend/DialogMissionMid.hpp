#pragma once

#include "common/DialogAbs.hpp"

/// The mission dialog's centre: the mission's name, length, fund, star goals, the stars and score
/// already earned, the target lines and START.
class DialogMissionMid final : public DialogAbs {
public:
    void ShowDialog(Callback callBackShowDialog = {}) override;
    void HideDialog(Callback callBackHideDialog = {}) override;

    void setData(int level);
    void ChangeLanguage(int level);
    /// Removes the target lines.
    void Hide();
};
