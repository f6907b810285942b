#pragma once

#include "common/DialogAbs.hpp"

/// The refill dialog of the map: all hearts back for 3 diamonds, or asking friends for hearts.
class DialogRefill final : public DialogAbs {
public:
    static constexpr int kRefillPrice = 3;
    static constexpr int kFullHearts = 5;

    void Awake() override;
    void ShowDialog(Callback callBackShowDialog = {}) override;
    void HideDialog(Callback callBackHideDialog = {}) override;
    void ButtonRefill();
    void ButtonAskFriends();

    /// The refill itself: hearts to 5 for the price; nothing is charged when they are already full;
    /// false (nothing spent) when the diamonds fall short.
    static bool Refill();

protected:
    void UpdateDialog() override;

private:
    void ShowHearts();

    int shownHearts_ = 0;
};
