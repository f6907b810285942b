#pragma once

#include <array>

#include "common/DialogAbs.hpp"

namespace platform {
class Animator;
class Label;
}  // namespace platform

class CommonObjectScript;

/// The exchange panel "PanelChangeDolar" under the frame: when the player lacks money for a
/// purchase, the level controller shows it to offer diamonds for level money (1 diamond buys 200).
class PanelChangeDolarController final : public DialogAbs {
public:
    static constexpr int kMoneyPerDiamond = 200;

    /// Diamonds asked for a shortfall of coinNeed money: enough 200-money diamonds to cover it, rounded up.
    static int DiamondsFor(int coinNeed);

    void Awake() override;
    void OnEnable() override;

    void Ok_Click();
    void Cancel_Click();
    /// End of the closing animation.
    void EndHide();

    CommonObjectScript* commonObject = nullptr;
    /// Title, message, OK and Cancel captions, the money given and the diamonds asked.
    std::array<platform::Label*, 6> arrayLabel{};
    int coinNeed = 0;
    int diamondChange = 0;
    int coinAdd = 0;

private:
    void SetLabel(size_t index, const std::string& text);
    void Cancel() override { Cancel_Click(); }
    bool ClosesNow() const override;
    void PlayOpening() override;
    void PlayClosing() override;

    platform::Animator* animator_ = nullptr;
};
