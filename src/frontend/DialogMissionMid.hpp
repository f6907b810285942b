#pragma once

#include "common/DialogAbs.hpp"

/// The mission dialog's centre: the mission's name, length, fund, star goals, the stars and score
/// already earned, the target lines and START. It opens and closes with the dialog.
class DialogMissionMid final : public DialogAbs {
public:
    void ShowDialog(Callback callBackShowDialog = {}) override;

    void SetData(int level);
    void ChangeLanguage(int level);
    /// Removes the target lines.
    void Hide();

protected:
    // A part of the mission dialog, which holds the screen and takes the back key.
    bool IsModal() const override { return false; }
    bool TakesBackKey() const override { return false; }
    bool CancelsOnResume() const override { return false; }
    void PlayOpening() override;
    void PlayClosing() override;
};
