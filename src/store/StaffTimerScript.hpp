#pragma once

#include <string>

#include "platform/Component.hpp"

/// The training countdown of the staff house: a bar that empties over the two in-game days of
/// training and the hours left, and a button that finishes the training for one diamond.
/// (On the staff house's "Main/Training"; its button is the shared FasterButtonScript.)
class StaffTimerScript final : public platform::Component {
public:
    void Start() override;
    void Update() override;

    /// Shows the timer while training runs.
    void ActiveTimer();
    void BtnFaster_Click();
    /// One diamond finishes the running training at once, its "-1" shown over effectParent when
    /// there is one; with no diamond the diamond shop opens. True when the training was finished.
    static bool FinishForDiamond(platform::Node* effectParent);
    /// "12 hours", "1 hour", in the player's language.
    static std::string HoursText(float seconds);

private:
    void Show(bool visible);
    bool shown_ = false;
};
