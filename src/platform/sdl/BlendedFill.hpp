#pragma once

#include <cstdint>

#include <SDL_rect.h>

struct SDL_Surface;

namespace platform {

/// A colour blended over a rectangle of a surface laid out as ARGB8888 (see ArgbLayout) with the result SDL's software renderer
/// gives for a blended fill, pixel for pixel, in a loop the compiler can vectorise (SDL's takes a
/// pixel at a time). `rect` must lie inside the surface. False, drawing nothing, for another format.
bool FillBlended(SDL_Surface& target, const SDL_Rect& rect, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

}  // namespace platform
