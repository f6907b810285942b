#pragma once

#include "platform/Math.hpp"

/// Where the store scene puts its counters, staff, queues and bubbles (screen pixels from the
/// centre, platform::Screen). Customers further back stand lower, nearer the player, and in front.
namespace StoreLayout {
inline constexpr float kCounterX[3] = {-390, 0, 390};
inline constexpr float kCounterY = -10;
inline constexpr float kStaffY = 62;
inline constexpr float kQueueTopY = -96;
inline constexpr float kQueueStepY = -38;
inline constexpr float kQueueSway = 40;
inline constexpr float kBubbleX = 118;
inline constexpr float kBubbleY = 92;

/// A customer's bubble stands right of the staff member, except at the last counter, whose right
/// side lies under the weather panel: there it stands on the left, its frame mirrored.
inline bool BubbleOnLeft(int counter) { return counter == 2; }
inline platform::Vec3 BubblePlace(int counter) {
    return {kCounterX[counter] + (BubbleOnLeft(counter) ? -kBubbleX : kBubbleX), kBubbleY, 0};
}

/// The queue zigzags, so every face shows beside the shoulder of the one ahead.
inline platform::Vec3 Place(int counter, int place) {
    float sway = place == 0 ? 0 : (place % 2 == 1 ? kQueueSway : -kQueueSway);
    return {kCounterX[counter] + sway, kQueueTopY + kQueueStepY * static_cast<float>(place), 0};
}
/// Customers further back are a little larger: they stand nearer.
inline float PlaceScale(int place) { return 1.0f + 0.03f * static_cast<float>(place); }
/// The plate on the counter's front that shows the staff member's level.
inline constexpr float kPlateY = 6;
}  // namespace StoreLayout
