#pragma once

#include "common/DialogAbs.hpp"

/// The mission dialog's right panel: the six power-ups, the description of the one selected and
/// its price, and the buy button. It opens and closes with the dialog.
class DialogMissionRight final : public DialogAbs {
public:
    void ShowDialog(Callback callBackShowDialog = {}) override;
    void BuyButton();

    int price = 0;

protected:
    bool IsModal() const override { return false; }
    bool TakesBackKey() const override { return false; }
    bool CancelsOnResume() const override { return false; }
    void UpdateDialog() override;
    void PlayOpening() override;
    void PlayClosing() override;

private:
    static constexpr int kNothingShown = 1000;
    int shown_ = kNothingShown;  // the selection the texts show (negative once it is bought)
};
