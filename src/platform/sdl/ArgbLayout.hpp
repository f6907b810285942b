#pragma once

#include <SDL_surface.h>

namespace platform {

/// Whether a target's pixels are four bytes of blue, green, red, then alpha or an unused byte:
/// ARGB8888 offscreen, RGB888 for the window surface SDL gives on X11 (and on its dummy driver).
/// The canvas's own drawing writes the colour bytes of both alike.
inline bool ArgbLayout(const SDL_Surface& target) {
    return target.format->format == SDL_PIXELFORMAT_ARGB8888 || target.format->format == SDL_PIXELFORMAT_RGB888;
}

}  // namespace platform
