#pragma once

#include "platform/Component.hpp"

/// The factory floor: tapping it closes the open popup and sends the camera back to the centre;
/// the conveyor's noise runs while the factory is shown; and a machine level raised by research
/// reaches the machines here, the next time the factory is shown.
class BackGroundController final : public platform::Component {
public:
    static constexpr float kConveyorVolume = 0.35f;

    void Start() override;
    void Update() override;

    /// Gives every machine whose mission entry research has raised its new level.
    static void ApplyLevelChange();

private:
    bool pressed_ = false;
};
