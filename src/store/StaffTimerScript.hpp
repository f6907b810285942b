#pragma once

#include <string>

#include "platform/Component.hpp"

/// The training countdown of the staff house: a bar that empties over the two in-game days of
/// training and the hours left, and a button that finishes the training for one diamond.
/// ("Town/StaffTimer"; the staff house shows it while a counter is in training.)
class StaffTimerScript final : public platform::Component {
public:
    void Start() override;
    void Update() override;

    /// Shows the timer while training runs.
    void ActiveTimer();
    void BtnFaster_Click();
    /// "12 Hours", "1 Hour".
    static std::string HoursText(float seconds);

private:
    void Show(bool visible);
    bool shown_ = false;
};
