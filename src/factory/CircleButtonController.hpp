#pragma once

#include "platform/Component.hpp"

/// The ring around the tapped position or machine ("Cicle"): tapping it closes the popup, and it
/// goes when the player leaves the factory.
class CircleButtonController final : public platform::Component {
public:
    void Update() override;

private:
    bool pressed_ = false;
};
