#pragma once

#include <array>

#include "common/DialogAbs.hpp"

namespace platform {
class Label;
}
class PlantControlScript;

/// The farm's unlock pop-up ("UI Root/PopupConfirmFarm"): a closed cell opens for diamonds. While
/// it is shown the level's pop-up flag holds the farm still; it clears when the closing ends.
class PopupImproveField final : public DialogAbs {
public:
    int price = 1;
    int index = -1;
    std::array<platform::Label*, 5> labelsinPopup{};  ///< title, question, price, OK, Cancel
    PlantControlScript* plantScript = nullptr;

    void Awake() override;
    /// Opens with the price of setPrice; the farm holds still until it has closed.
    void ShowDialog(Callback callBackShowDialog = {}) override;
    /// Closes with its animation; the callback runs when it has gone.
    void HideDialog(Callback callBackHideDialog = {}) override;

    void setPrice(int cell, int diamonds, PlantControlScript* plant);
    void OK_Click();
    void Cancel_Click();
    /// The end of the closing animation.
    void DeActive();

    bool closing = false;

private:
    /// Mission 8's guide teaches the unlock: there the pop-up cannot be turned down.
    static bool GuideHoldsPopup();
    void PlayMain(const char* state);

    Callback onHidden_;
};
