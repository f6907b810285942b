#pragma once

#include "platform/Math.hpp"

namespace platform {

/// The game's screen in logical pixels: the window's logical size, the offscreen canvas, the area
/// the world shows (origin at the centre, y up) and a panel's clip until it sets its own.
struct Screen {
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    static constexpr float kHalfWidth = static_cast<float>(kWidth) / 2;
    static constexpr float kHalfHeight = static_cast<float>(kHeight) / 2;

    static constexpr Vec2 Size() { return {static_cast<float>(kWidth), static_cast<float>(kHeight)}; }
    /// The whole screen in screen space.
    static constexpr Rect Area() { return {-kHalfWidth, -kHalfHeight, kHalfWidth, kHalfHeight}; }
};

}  // namespace platform
