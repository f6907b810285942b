/*
 * Works out window sizes from the room available, with half the game's screen as the lower limit.
 */
#include "platform/WindowFit.hpp"

#include <algorithm>

#include "platform/Screen.hpp"

namespace platform {

WindowSize WindowFit::Minimum() { return {Screen::kWidth / 2, Screen::kHeight / 2}; }

WindowSize WindowFit::Largest(WindowSize room) {
    // Whichever side runs out first decides; the other follows the screen's shape.
    const long long byWidth = static_cast<long long>(room.width) * Screen::kHeight;
    // Cross products compare the two ratios without fractions, in 64 bits against overflow. For a
    // 2 by 3 screen in a 100 by 90 room, 300 exceeds 180, so height decides and the width is 180 /
    // 3 = 60.
    const long long byHeight = static_cast<long long>(room.height) * Screen::kWidth;
    WindowSize size = byWidth <= byHeight ? WindowSize{room.width, static_cast<int>(byWidth / Screen::kWidth)}
                                          : WindowSize{static_cast<int>(byHeight / Screen::kHeight), room.height};
    const WindowSize least = Minimum();
    if (size.width < least.width || size.height < least.height) return least;
    return size;
}

WindowSize WindowFit::Opening(WindowSize room, std::optional<WindowSize> remembered) {
    if (!remembered) return Largest(room);
    const WindowSize least = Minimum();
    // std::clamp needs low <= high; in a room below the minimum, the minimum wins.
    auto within = [](int value, int low, int high) { return std::clamp(value, low, std::max(low, high)); };
    return {within(remembered->width, least.width, room.width), within(remembered->height, least.height, room.height)};
}

}  // namespace platform
