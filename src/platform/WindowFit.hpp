#pragma once

#include <optional>

namespace platform {

/// A window's size in screen pixels.
struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

/// Where the window's size comes from: the largest size of the game's screen shape that fits the
/// room the desktop leaves (its usable area less the window's frame), or the size the player left
/// it at, brought back within that room; never smaller than a size its text can be read at.
class WindowFit final {
public:
    /// The smallest window: half the game's screen each way.
    static WindowSize Minimum();
    /// The largest window of the screen's shape within `room`; the minimum when the room is smaller.
    static WindowSize Largest(WindowSize room);
    /// The first window: the remembered size where there is one, kept within the minimum and the
    /// room (a profile moved from a larger screen), else the largest.
    static WindowSize Opening(WindowSize room, std::optional<WindowSize> remembered);
};

}  // namespace platform
