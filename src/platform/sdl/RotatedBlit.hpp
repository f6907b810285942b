#pragma once

#include <cstdint>
#include <limits>

#include <SDL_rect.h>

struct SDL_Surface;

namespace platform {

/// A picture turned about the centre of its box, drawn straight into the target: each target pixel
/// of the turned box is mapped back to the picture and sampled there. SDL's software renderer draws
/// the same through two temporary surfaces (scaled, then turned) on every copy.
struct TurnedDraw {
    SDL_FRect box{};   ///< where the picture lies before it is turned (target pixels, y down)
    double angle = 0;  ///< degrees, clockwise on the target
    bool flipX = false;
    bool flipY = false;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;  ///< tint and opacity
    bool blend = true;                                ///< false: the picture's pixels replace the target's (an opaque picture)
    bool smooth = false;                              ///< bilinear sampling instead of the nearest pixel
    SDL_Rect clip{};                                  ///< the target pixels that may change
    /// How far from the box's centre the picture's visible pixels can land (target pixels): a blended
    /// picture changes nothing beyond it, so a round one (a burst of rays) is drawn within its circle.
    double reach = std::numeric_limits<double>::infinity();
};

/// The picture must be ARGB8888, the target laid out so (see ArgbLayout), both unlocked-readable (no RLE); false, drawing nothing,
/// otherwise.
bool DrawTurned(const SDL_Surface& picture, SDL_Surface& target, const TurnedDraw& draw);

}  // namespace platform
