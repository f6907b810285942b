/*
 * Holds the engine's own blended rectangle fill to the results of SDL's software renderer, with no
 * tolerance. The parameterised test fills two equal colour ramps, one with each implementation,
 * and compares the surfaces byte by byte. The canvas test goes one level up: it draws a small
 * scene through SdlCanvas, repeats it with plain SDL calls in screen pixels, and counts the pixels
 * that differ.
 */
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Resources.hpp"
#include "platform/sdl/BlendedFill.hpp"
#include "platform/sdl/SdlCanvas.hpp"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Every value of every channel below, and see-through pixels too: a rounding that differs from
// SDL's anywhere shows.
SurfacePtr Ramp() {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 256, 64, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    for (int y = 0; y < target->h; ++y) {
        // The pitch is in bytes and may be larger than the row's pixels, so the row start is found
        // through a byte pointer before the cast.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + y * target->pitch);
        for (std::uint32_t x = 0; x < 256; ++x) {
            std::uint32_t v = static_cast<std::uint32_t>(y);
            // Each channel runs at its own pace and wraps at 256. For x = 1 and y = 2 the alpha is
            // 13, red 1, green 254 + 2 = 256, which wraps to 0, and blue 25.
            row[x] = ((x * 7 + v * 3) & 0xff) << 24 | x << 16 | ((255 - x + v) & 0xff) << 8 | ((x * 3 + v * 11) & 0xff);
        }
    }
    return target;
}

// Compares alpha as well as colour, row by row, and leaves out padding after the last pixel. Both
// surfaces must have the same size and 4 bytes per pixel.
bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const std::uint8_t*>(a.pixels) + y * a.pitch, static_cast<const std::uint8_t*>(b.pixels) + y * b.pitch,
                        static_cast<size_t>(a.w) * 4) != 0)
            return false;
    return true;
}

// One fill: the colour with its alpha, and a rectangle that lies inside the 256 x 64 ramp.
struct FillCase {
    SDL_Color colour;
    SDL_Rect rect;
};

class BlendedFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(BlendedFillTest, BlendsAsSdlDoesPixelForPixel) {
    const FillCase& c = GetParam();
    // Both start from the same ramp, so a difference afterwards can only come from the fill.
    SurfacePtr ours = Ramp(), sdls = Ramp();
    ASSERT_TRUE(platform::FillBlended(*ours, c.rect, c.colour.r, c.colour.g, c.colour.b, c.colour.a));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdls.get());
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
    SDL_RenderFillRect(renderer, &c.rect);
    // SDL queues draw commands; the flush makes sure the fill has reached the surface before the
    // renderer goes and the pixels are compared.
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
    EXPECT_TRUE(SamePixels(*ours, *sdls)) << "colour " << int{c.colour.r} << "," << int{c.colour.g} << "," << int{c.colour.b} << " alpha "
                                          << int{c.colour.a};
}

// The alphas take in the ends, 0, 1 and 254, where rounding slips show first. The rectangles
// include the whole surface, one that begins off the corner, one that ends exactly at the right
// and bottom edges (1 + 255 and 1 + 63), and a single column.
INSTANTIATE_TEST_SUITE_P(Colours, BlendedFillTest,
                         ::testing::Values(FillCase{{0, 0, 0, 0x90}, {0, 0, 256, 64}},  // the shade behind a popup
                                           FillCase{{255, 255, 255, 1}, {0, 0, 256, 64}}, FillCase{{255, 0, 255, 204}, {3, 5, 250, 50}},
                                           FillCase{{17, 200, 93, 128}, {1, 1, 255, 63}}, FillCase{{255, 255, 255, 254}, {100, 0, 1, 64}},
                                           FillCase{{40, 80, 120, 0}, {0, 0, 256, 64}}));

// ABGR swaps red and blue compared with the ramp's ARGB. The fill reports false for it, so a
// caller has to look at the result.
TEST(BlendedFillFormatTest, RefusesAnotherPixelOrder) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ABGR8888), SDL_FreeSurface);
    EXPECT_FALSE(platform::FillBlended(*target, {0, 0, 8, 8}, 0, 0, 0, 128));
}

// The canvas's fill, off whole pixels and cut by a clip, comes out as the software renderer's.
TEST(BlendedFillCanvasTest, CanvasFillsAsTheRendererWould) {
    platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
    auto canvas = platform::SdlCanvas::CreateOffscreen();
    const platform::Color shade{0.1f, 0.2f, 0.3f, 0.56f};
    const platform::Rect clip{-200.5f, -100.25f, 150.75f, 220.5f};
    canvas->BeginFrame({0.16f, 0.24f, 0.31f, 1});
    canvas->FillRect(platform::Affine::Make({-33.4f, 17.8f, 0}, {1, 1}, 0), {301.3f, 207.6f}, {0.5f, 0.5f}, shade, &clip);
    canvas->FillRect(platform::Affine::Make({120.6f, -40.3f, 0}, {1, 1}, 0), {77.7f, 55.5f}, {0.5f, 0.5f}, shade, nullptr);
    canvas->EndFrame();
    std::vector<std::uint32_t> drawn;
    ASSERT_TRUE(canvas->ReadPixels(drawn));

    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    ASSERT_NE(renderer, nullptr);
    // The canvas's clear colour in bytes: 0.16, 0.24 and 0.31 times 255 are 40.8, 61.2 and 79.05,
    // rounded to 41, 61 and 79.
    SDL_SetRenderDrawColor(renderer, 41, 61, 79, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // The shade in bytes, rounded to the nearest: 25.5 becomes 26, 76.5 becomes 77, and the alpha
    // 0.56 x 255 = 142.8 becomes 143.
    SDL_SetRenderDrawColor(renderer, 26, 51, 77, 143);
    // The canvas's clip in screen pixels: its edges taken outwards to whole pixels.
    SDL_Rect screenClip{439, 139, 352, 321};
    SDL_RenderSetClipRect(renderer, &screenClip);
    // From centred, y-up space to SDL's top-left, y-down space. The centre (-33.4, 17.8) lands on
    // (606.6, 342.2); half the size taken off gives the corner (455.95, 238.4). The fractions are
    // kept on purpose, so both sides must round the edges alike.
    SDL_FRect first{640 - 33.4f - 301.3f / 2, 360 - 17.8f - 207.6f / 2, 301.3f, 207.6f};
    SDL_RenderFillRectF(renderer, &first);
    // The canvas draws its second rectangle without a clip, so the clip must be lifted here too.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_FRect second{640 + 120.6f - 77.7f / 2, 360 + 40.3f - 55.5f / 2, 77.7f, 55.5f};
    SDL_RenderFillRectF(renderer, &second);
    std::vector<std::uint32_t> expected(1280 * 720);
    // Reading back also runs the commands still queued, so no flush is needed. The row length is
    // in bytes: 1280 pixels of 4 bytes.
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, expected.data(), 1280 * 4);
    SDL_DestroyRenderer(renderer);
    // One count gives a single readable failure instead of up to 921600. The loop relies on
    // ReadPixels returning the same 1280 x 720 layout, row by row in ARGB.
    size_t differ = 0;
    for (size_t i = 0; i < expected.size(); ++i) differ += drawn[i] != expected[i];
    EXPECT_EQ(differ, 0u);
}

}  // namespace
