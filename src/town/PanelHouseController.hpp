#pragma once

#include <string>

#include "platform/Component.hpp"

/// The village scene: its houses, each tapped once per survey, their speech frames (dots while a
/// house talks, then the product it revealed), the decoration that grows with the player's
/// progress, and the way back to the place the player came from.
class PanelHouseController final : public platform::Component {
public:
    void Start() override;
    void Update() override;
    void Close_Click();
    /// The look of house h: waiting, talking, finished or free.
    static std::string HouseState(int house);

private:
    static constexpr float kRingOnHouse = 0.8f;

    void ShowHouses();
    /// The survey tutorial's pointers on the house it waits for.
    void PointAtTheNextHouse();
    void ShowDecoration();
    void Leave();
    float dots_ = 0;
};
