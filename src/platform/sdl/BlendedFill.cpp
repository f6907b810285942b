#include "platform/sdl/BlendedFill.hpp"

#include <cstddef>
#include <vector>

#include <SDL_surface.h>

#include "platform/sdl/ArgbLayout.hpp"

namespace platform {

namespace {

// x / 255 rounded down: exact for every product of two channels.
constexpr std::uint32_t DivideBy255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

}  // namespace

bool FillBlended(SDL_Surface& target, const SDL_Rect& rect, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    if (!ArgbLayout(target) || SDL_MUSTLOCK(&target) || !target.pixels) return false;
    if (rect.w <= 0 || rect.h <= 0) return true;
    // As SDL blends a fill: the colour premultiplied once, each channel below kept by 255 - alpha,
    // both rounded down; their sum cannot pass 255. A row is taken byte by byte against the
    // colour's bytes laid out as long as the row (blue, green, red, alpha in memory), a loop
    // the compiler turns into vector instructions.
    const std::uint16_t keep = static_cast<std::uint16_t>(255 - a);
    const std::uint8_t colour[4] = {static_cast<std::uint8_t>(DivideBy255(b * a)), static_cast<std::uint8_t>(DivideBy255(g * a)),
                                    static_cast<std::uint8_t>(DivideBy255(r * a)), a};
    const size_t count = static_cast<size_t>(rect.w) * 4;
    std::vector<std::uint8_t> added(count);
    for (size_t i = 0; i < count; ++i) added[i] = colour[i & 3];
    const std::uint8_t* add = added.data();
    auto* first = static_cast<std::uint8_t*>(target.pixels) + static_cast<ptrdiff_t>(rect.y) * target.pitch + rect.x * 4;
    for (int y = 0; y < rect.h; ++y) {
        std::uint8_t* bytes = first + static_cast<ptrdiff_t>(y) * target.pitch;
        for (size_t i = 0; i < count; ++i) {
            auto kept = static_cast<std::uint16_t>(bytes[i] * keep);
            bytes[i] = static_cast<std::uint8_t>(((kept + 1 + (kept >> 8)) >> 8) + add[i]);
        }
    }
    return true;
}

}  // namespace platform
