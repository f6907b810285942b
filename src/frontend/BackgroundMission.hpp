#pragma once

#include "platform/Component.hpp"

/// One panel of the map: its children are switched off while it is off-screen.
class BackgroundMission final : public platform::Component {
public:
    /// Half a screen and a little more, in pixels: a panel whose centre lies further away is off-screen.
    static constexpr float kVisibleHalfWidth = 3.6f * 360.0f;

    void Update() override;

    bool isVisible = false;
    bool objVisible = false;
};
