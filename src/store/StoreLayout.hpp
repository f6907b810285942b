#pragma once

#include "platform/Math.hpp"

/// Where the store scene puts its counters, staff, queues and bubbles (screen pixels from the
/// centre, 1280 x 720). Customers further back stand lower, nearer the player, and in front.
namespace StoreLayout {
inline constexpr float kCounterX[3] = {-390, 0, 390};
inline constexpr float kCounterY = -10;
inline constexpr float kStaffY = 62;
inline constexpr float kQueueTopY = -92;
inline constexpr float kQueueStepY = -30;
inline constexpr float kQueueSway = 16;
inline constexpr float kBubbleX = 118;
inline constexpr float kBubbleY = 92;

inline platform::Vec3 Place(int counter, int place) {
    float sway = place % 2 == 0 ? 0 : (counter == 0 ? kQueueSway : -kQueueSway);
    return {kCounterX[counter] + sway, kQueueTopY + kQueueStepY * static_cast<float>(place), 0};
}
/// Customers further back are a little larger: they stand nearer.
inline float PlaceScale(int place) { return 1.0f + 0.035f * static_cast<float>(place); }
}  // namespace StoreLayout
