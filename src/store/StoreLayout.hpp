#pragma once

#include "platform/Math.hpp"

/// Where the store scene puts its counters, staff, queues and bubbles (screen pixels from the
/// centre, platform::Screen). Customers further back stand lower, nearer the player, and in front.
namespace StoreLayout {
inline constexpr float kCounterX[3] = {-390, 0, 390};
inline constexpr float kCounterY = -10;
inline constexpr float kStaffY = 62;
inline constexpr float kQueueTopY = -96;
inline constexpr float kQueueStepY = -34;
inline constexpr float kQueueSway = 77;
inline constexpr float kBubbleX = 118;
inline constexpr float kBubbleY = 92;

/// A customer's bubble stands right of the staff member, except at the last counter, whose right
/// side lies under the weather panel: there it stands on the left, its frame mirrored.
inline bool BubbleOnLeft(int counter) { return counter == 2; }
inline platform::Vec3 BubblePlace(int counter) {
    return {kCounterX[counter] + (BubbleOnLeft(counter) ? -kBubbleX : kBubbleX), kBubbleY, 0};
}

/// The queue opens out from the counter: the first customer at it, the others by turns to its left
/// and right, each pair a step nearer the player and further out, so every face shows beside the
/// shoulders of those ahead and the last ones still stand above the level's bottom buttons.
inline platform::Vec3 Place(int counter, int place) {
    const int pair = (place + 1) / 2;
    const float side = place == 0 ? 0.0f : (place % 2 == 1 ? -1.0f : 1.0f);
    return {kCounterX[counter] + side * kQueueSway * static_cast<float>(pair), kQueueTopY + kQueueStepY * static_cast<float>(pair), 0};
}
/// Customers further back are a little larger: they stand nearer.
inline float PlaceScale(int place) { return 1.0f + 0.03f * static_cast<float>(place); }

/// The shelf places on the back wall, in the order stock takes them. The upper board's eight are
/// always in view; the lower board shows only left of the first staff member and between the
/// first bubble and the second staff member; its other places stand behind the staff and their
/// bubbles and take stock only when more kinds are in stock than the places in view hold.
inline constexpr platform::Vec2 kShelfPlaces[] = {
    {-525, 212}, {-397, 212}, {-269, 212}, {-141, 212}, {-13, 212}, {115, 212}, {243, 212}, {371, 212},
    {-531, 112}, {-145, 112}, {-397, 112}, {-269, 112}, {-13, 112}, {115, 112}, {243, 112}, {371, 112},
};
inline constexpr int kShelfPlacesInView = 10;
/// The plate on the counter's front that shows the staff member's level.
inline constexpr float kPlateY = 6;
}  // namespace StoreLayout
