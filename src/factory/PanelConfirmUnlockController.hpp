#pragma once

#include <array>

#include "common/DialogAbs.hpp"
#include "platform/NodeRef.hpp"

namespace platform {
class Animator;
class Label;
}  // namespace platform
class AudioControl;
class ClickBackGround;

/// The unlock-position panel ("UI Root/PanelComfirmUnlock"), from mission 8 on: one diamond opens
/// a locked position for the rest of the level.
class PanelConfirmUnlockController final : public DialogAbs {
public:
    platform::NodeRef tempClick;
    std::array<platform::Label*, 4> arrayLabel{};
    AudioControl* audioControl = nullptr;
    platform::Animator* animator = nullptr;

    /// Opens the scene's panel for a locked cell; false when the scene has none.
    static bool Show(ClickBackGround& cell);

    void Awake() override;

    void Agree_Click();
    void Cancel_Click();
    /// End of the closing animation.
    void EndHide();

private:
    void Open(ClickBackGround& cell);
    void Close();
    void UpdateDialog() override;
    void Cancel() override { Close(); }
    bool TakesBackKey() const override;
    bool ClosesNow() const override;
    bool CancelsOnResume() const override { return TakesBackKey(); }
    void PlayOpening() override;
    void PlayClosing() override;
};
