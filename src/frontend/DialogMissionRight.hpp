#pragma once

#include "common/DialogAbs.hpp"

/// The mission dialog's right panel: the six power-ups, the description of the one selected and
/// its price, and the buy button.
class DialogMissionRight final : public DialogAbs {
public:
    static inline int IdItem = 0;  // the power-up selected, 0 for none

    static void ResetStatics() { IdItem = 0; }

    void Update() override;
    void ShowDialog(Callback callBackShowDialog = {}) override;
    void HideDialog(Callback callBackHideDialog = {}) override;
    void BuyButton();

    int price = 0;

private:
    static constexpr int kNothingShown = 1000;
    int shown_ = kNothingShown;  // the selection the texts show (negative once it is bought)
};
