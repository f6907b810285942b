#pragma once

#include <string>

#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"

namespace platform {
class Label;
}

/// The selected machine's remaining time under its queue, one second of work shown as one game
/// hour: "2 days 2 hours", "1 day ", "5 hours", nothing below one hour.
class TimeLeftMachineController final : public platform::Component {
public:
    platform::Label* timeLeftLabel = nullptr;
    std::string textTimeProductHour;
    std::string textTimeProductDay;
    float timesLeft = 0;
    int dayLeft = 0;
    int hourLeft = 0;
    platform::NodeRef machineSelected;

    /// The text for a remaining time in seconds, in the factory table's words.
    static std::string TimeText(float timeLeft);

    void Awake() override;
    void Update() override;
};
