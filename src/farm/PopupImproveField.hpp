#pragma once

#include <array>

#include "common/DialogAbs.hpp"

namespace platform {
class Label;
}
class PlantControlScript;

/// The farm's unlock pop-up ("UI Root/PopupConfirmFarm"): a closed cell opens for diamonds. While
/// it is shown it counts as an open panel, which holds the farm still.
class PopupImproveField final : public DialogAbs {
public:
    int price = 1;
    int index = -1;
    std::array<platform::Label*, 5> labelsinPopup{};  ///< title, question, price, OK, Cancel
    PlantControlScript* plantScript = nullptr;

    void Awake() override;
    /// Opens with the price of SetPrice, in the player's language.
    void ShowDialog(Callback callBackShowDialog = {}) override;

    void SetPrice(int cell, int diamonds, PlantControlScript* plant);
    void OK_Click();
    void Cancel_Click();
    /// The end of the closing: the pop-up goes.
    void DeActive();

protected:
    void Cancel() override { Cancel_Click(); }
    bool TakesBackKey() const override { return !GuideHoldsPopup(); }
    bool CancelsOnResume() const override { return !GuideHoldsPopup(); }
    /// The play ended under it.
    bool ClosesNow() const override;
    void PlayClosing() override;

private:
    /// Mission 8's guide teaches the unlock: there the pop-up cannot be turned down.
    static bool GuideHoldsPopup();
    void SetTexts();
};
