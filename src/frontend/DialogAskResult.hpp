#pragma once

#include "common/DialogAbs.hpp"

/// The early-finish question, asked once every target is met: finish now for 200 money per day
/// left, or play on until the days run out. The game clock waits while it is open.
class DialogAskResult final : public DialogAbs {
public:
    static constexpr int kBonusPerDay = 200;

    static DialogAskResult* Find();
    /// The money an early finish pays for the days left.
    static int Bonus();

    void Awake() override;

    void ShowDialog(Callback callBackShowDialog = {}) override;
    void HideDialog(Callback callBackHideDialog = {}) override;
    void ButtonOk();
    void ButtonCancel() { HideDialog(); }
};
