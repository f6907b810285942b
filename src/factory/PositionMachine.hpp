#pragma once

#include "platform/Math.hpp"

/// Where a machine type stands on one factory position, in world units.
class PositionMachine final {
public:
    float positionX = 0;
    float positionY = 0;

    platform::Vec2 Position() const { return {positionX, positionY}; }
};
