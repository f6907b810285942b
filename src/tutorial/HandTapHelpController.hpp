#pragma once

#include "platform/Component.hpp"

namespace platform {
class Label;
}

/// The factory tutorial's tap-and-hold pointer ("Help/HandTapHelp"): a hand that presses and
/// stays down, over the factory table's words for "tap and hold".
class HandTapHelpController final : public platform::Component {
public:
    void Awake() override;

    platform::Label* tapAndHoldLabel = nullptr;
};
