#pragma once

#include <array>

#include "common/DialogAbs.hpp"
#include "platform/Math.hpp"
#include "platform/NodeRef.hpp"

namespace platform {
class Animator;
class Label;
}  // namespace platform
class AudioControl;
class MachineController;

/// The sell-machine panel ("UI Root/PanelComfirm"): it offers 30 % of what the machine cost.
/// Agreeing sells the machine; cancelling, the back key, the end of the level and the return
/// from a pause change nothing.
class PanelConfirmController final : public DialogAbs {
public:
    static constexpr double kRefund = 0.3;

    platform::Animator* animator = nullptr;
    std::array<platform::Label*, 4> confirmLabels{};
    platform::Label* labelCoin = nullptr;
    AudioControl* audioControl = nullptr;
    platform::Vec3 localPositionCoin;
    platform::NodeRef machine;

    /// What selling a machine of that price gives back.
    static int Refund(int costMachine) { return static_cast<int>(costMachine * kRefund); }
    /// Opens the scene's panel for a machine; false when the scene has none.
    static bool Show(MachineController& machine);

    void Awake() override;

    void Agree_Click();
    void Cancel_Click();
    /// End of the closing animation.
    void EndHide();

private:
    void Open(MachineController& machine);
    void Close();
    void Sell(MachineController& machine);
    void UpdateDialog() override;
    void Cancel() override { Close(); }
    bool TakesBackKey() const override;
    bool ClosesNow() const override;
    bool CancelsOnResume() const override { return TakesBackKey(); }
    void PlayOpening() override;
    void PlayClosing() override;
};
