#pragma once

#include <array>

#include "common/DialogAbs.hpp"

namespace platform {
class Animator;
class Label;
}  // namespace platform

/// The question "leave this mission?" that the pause panel's menu button opens ("PanelComfirmExit"
/// under the frame). OK ends the play without a result and goes back to the mission map; Cancel
/// goes back to the pause panel. Asked for the window's close button, OK also quits the program.
class PanelConfirmExitController final : public DialogAbs {
public:
    void Awake() override;
    void OnEnable() override;

    void Ok_Click();
    void Cancel_Click();
    /// The next OK also quits the program (the question answers the window's close button).
    void QuitWhenAgreed() { quitWhenAgreed_ = true; }
    // Ends of the opening and closing animations.
    void EndShow();
    void EndHide();

    /// Title, message, Cancel and OK captions.
    std::array<platform::Label*, 4> arrayLabel{};

private:
    void Cancel() override { Cancel_Click(); }
    void Confirm() override { Ok_Click(); }
    bool ClosesNow() const override;
    void PlayOpening() override;
    void PlayClosing() override;

    platform::Animator* animator_ = nullptr;
    bool quitWhenAgreed_ = false;
};
