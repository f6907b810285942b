/*
 * Checks platform::DrawTurned by drawing onto surfaces in memory and comparing pixels. The
 * parameterised cases compare with SDL's software renderer and allow for rounding; the clip and
 * reach tests compare DrawTurned with itself and allow no difference at all. Pictures from the
 * assets go through LoadArgb, because the helpers read pixels as 32-bit words and DrawTurned
 * refuses another channel order. Each comparison starts from fresh Checkered targets, since
 * blending makes a result depend on what was there before.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/sdl/RotatedBlit.hpp"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kWidth = 400, kHeight = 300;
constexpr int kTolerance = 24;  ///< of a colour channel: rounding in blends and in smooth sampling

// Gives an empty pointer when the file cannot be loaded or converted, so callers must check before
// using it. The surface as loaded is freed on return; the caller owns the converted copy.
SurfacePtr LoadArgb(const std::string& picture) {
    std::string file = std::string(COBBLEFIELD_ASSETS) + "/" + picture + ".png";
    SurfacePtr loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) return loaded;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
}

// A target that is not one colour, so that a wrong blend or a pixel drawn where it must not be shows.
SurfacePtr Checkered() {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    for (int y = 0; y < kHeight; ++y) {
        // The pitch counts bytes and may be more than four times the width, so the row is found
        // through a byte pointer before it is read as pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + y * target->pitch);
        // Squares of 16 pixels: at (0, 0) the sum is 0 and gives the second colour, at (16, 0) it
        // is 1 and gives the first, at (16, 16) it is 2 and gives the second again.
        for (int x = 0; x < kWidth; ++x) row[x] = ((x / 16 + y / 16) % 2) ? 0xff30a0c0u : 0xffd08040u;
    }
    return target;
}

// Nothing is checked here: x and y must lie inside the surface, and its pixels must be 32 bits
// wide.
std::uint32_t At(const SDL_Surface& surface, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch)[x];
}

// The largest difference in one colour channel, with alpha left out. The two checker colours
// 30a0c0 and d08040 differ by 160, 32 and 128, so the answer is 160, far above kTolerance. The
// casts come before the subtraction because an unsigned difference would wrap round instead of
// going below zero.
int Difference(std::uint32_t a, std::uint32_t b) {
    int largest = 0;
    for (int shift : {0, 8, 16})
        largest = std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
    return largest;
}

// SDL's software renderer drawing the same copy: what the canvas drew before it turned pictures itself.
void DrawWithSdl(SDL_Surface& picture, SDL_Surface& target, const platform::TurnedDraw& draw) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(&target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, &picture);
    // The scale, blend and tint settings belong to the texture and are read when the copy is made,
    // so they all have to be set before it.
    SDL_SetTextureScaleMode(texture, draw.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture, draw.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, draw.r, draw.g, draw.b);
    SDL_SetTextureAlphaMod(texture, draw.a);
    SDL_RenderSetClipRect(renderer, &draw.clip);
    int flip = (draw.flipX ? SDL_FLIP_HORIZONTAL : 0) | (draw.flipY ? SDL_FLIP_VERTICAL : 0);
    // No source rectangle means the whole picture, and no centre means turning about the middle of
    // the box. SDL counts the angle in degrees clockwise, so DrawTurned has to do the same to
    // match.
    SDL_RenderCopyExF(renderer, texture, nullptr, &draw.box, draw.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    // The renderer may hold drawing commands back in a batch; the flush puts them into the target
    // before its pixels are compared. The texture goes before the renderer, which would otherwise
    // free it itself.
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
}

// One drawing to compare: a label for messages, a picture and the values copied into a TurnedDraw.
// The cases are filled in by position, so a field moved here changes the meaning of each list
// below.
struct TurnCase {
    const char* what;
    const char* picture;
    SDL_FRect box;
    double angle;
    bool flipX, flipY;
    std::uint8_t r, g, b, a;
    bool blend, smooth;
    SDL_Rect clip;
};

class RotatedBlitTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(RotatedBlitTest, LooksAsSdlDrawsIt) {
    const TurnCase& c = GetParam();
    SurfacePtr picture = LoadArgb(c.picture);
    ASSERT_TRUE(picture) << c.picture;
    platform::TurnedDraw draw;
    draw.box = c.box;
    draw.angle = c.angle;
    draw.flipX = c.flipX;
    draw.flipY = c.flipY;
    draw.r = c.r;
    draw.g = c.g;
    draw.b = c.b;
    draw.a = c.a;
    draw.blend = c.blend;
    draw.smooth = c.smooth;
    draw.clip = c.clip;
    // Three equal starting points: one for each way of drawing, and one left alone to tell which
    // pixels were changed.
    SurfacePtr ours = Checkered(), sdls = Checkered(), untouched = Checkered();
    ASSERT_TRUE(platform::DrawTurned(*picture, *ours, draw));
    DrawWithSdl(*picture, *sdls, draw);

    // Both round positions and sample the nearest pixel, SDL in two steps (scaled, then turned):
    // one may take the next pixel over, and in a shrunk picture a thin line may land a pixel or two
    // away. So each pixel is matched with SDL's at its place or the places next to it, and a few
    // in a hundred may miss; a wrong angle, direction, mirror, size, blend or tint moves or changes
    // whole areas, far beyond that.
    int changed = 0, unmatched = 0, outsideClip = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint32_t mine = At(*ours, x, y);
            bool inClip = x >= c.clip.x && x < c.clip.x + c.clip.w && y >= c.clip.y && y < c.clip.y + c.clip.h;
            // A pixel painted in the colour it already had does not count as changed, so this is a
            // lower bound on what was drawn.
            if (mine != At(*untouched, x, y)) {
                ++changed;
                if (!inClip) ++outsideClip;
            }
            // Starts at the largest difference a channel can have. Places beyond the edge are
            // skipped, so a corner pixel is compared with four places instead of nine. Pixels left
            // unchanged are compared too, which catches areas that SDL painted and DrawTurned
            // missed.
            int closest = 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (x + dx >= 0 && x + dx < kWidth && y + dy >= 0 && y + dy < kHeight)
                        closest = std::min(closest, Difference(mine, At(*sdls, x + dx, y + dy)));
            if (closest > kTolerance) ++unmatched;
        }
    }
    EXPECT_EQ(outsideClip, 0) << c.what << ": pixels drawn outside the clip";
    EXPECT_GT(changed, 500) << c.what << ": the picture was not drawn";
    // Two in a hundred may miss: with 10000 changed pixels, up to 200. The check above keeps this
    // from passing on an empty drawing.
    EXPECT_LE(unmatched, changed / 50) << c.what << ": " << unmatched << " of " << changed << " pixels unlike SDL's around them";
}

constexpr SDL_Rect kWhole{0, 0, kWidth, kHeight};

// The cases are named by their index because a test name may hold only letters, digits and
// underscores, which the descriptions do not keep to; those appear in the failure messages
// instead.
INSTANTIATE_TEST_SUITE_P(
    Turns, RotatedBlitTest,
    ::testing::Values(
        TurnCase{"the wheel at its size, a little turned",
                 "Town/lottery/wheel",
                 {-30, -80, 460, 460},
                 17.3,
                 false,
                 false,
                 255,
                 255,
                 255,
                 255,
                 true,
                 false,
                 kWhole},
        TurnCase{"a product halved and turned",
                 "Goods/product/7",
                 {150.4f, 90.7f, 64, 64},
                 -131.6,
                 false,
                 false,
                 255,
                 255,
                 255,
                 255,
                 true,
                 false,
                 kWhole},
        TurnCase{"a product enlarged, turned a quarter",
                 "Goods/product/9",
                 {100, 60, 181, 181},
                 90,
                 false,
                 false,
                 255,
                 255,
                 255,
                 255,
                 true,
                 false,
                 kWhole},
        TurnCase{"mirrored, as a mirrored node is drawn",
                 "Goods/product/12",
                 {120, 40, 128, 128},
                 180 - 25,
                 true,
                 false,
                 255,
                 255,
                 255,
                 255,
                 true,
                 false,
                 kWhole},
        TurnCase{"mirrored both ways", "Goods/product/12", {120, 40, 150, 110}, 40, true, true, 255, 255, 255, 255, true, false, kWhole},
        TurnCase{"tinted and half see-through",
                 "Goods/product/7",
                 {120, 60, 140, 140},
                 63,
                 false,
                 false,
                 255,
                 128,
                 64,
                 140,
                 true,
                 false,
                 kWhole},
        TurnCase{"cut by a clip",
                 "Town/lottery/wheel",
                 {20, -40, 300, 300},
                 211,
                 false,
                 false,
                 255,
                 255,
                 255,
                 255,
                 true,
                 false,
                 {90, 70, 150, 120}},
        TurnCase{"an opaque picture copied, not blended",
                 "Menu/background",
                 {60, 40, 260, 180},
                 -8.5,
                 false,
                 false,
                 255,
                 255,
                 255,
                 255,
                 false,
                 false,
                 kWhole},
        TurnCase{"sampled smoothly", "Goods/product/9", {110, 50, 170, 170}, 33, false, false, 255, 255, 255, 255, true, true, kWhole}),
    [](const ::testing::TestParamInfo<TurnCase>& instance) { return "case" + std::to_string(instance.index); });

// A frame redrawn in parts cuts each draw by the part's rectangle: every pixel inside must come out
// as it does uncut, or the parts would show their edges.
TEST(RotatedBlitClipTest, ACutDrawEqualsTheWholeDrawInsideTheCut) {
    SurfacePtr picture = LoadArgb("Town/lottery/wheel");
    ASSERT_TRUE(picture);
    for (double angle : {3.3, 47.0, -128.6, 271.4}) {
        for (float size : {460.0f, 211.3f}) {
            platform::TurnedDraw draw;
            // The offsets put the centre at about (200.37, 149.39), off the pixel grid. A cut that
            // started its sampling from a rounded position would then differ from the whole
            // drawing.
            draw.box = {200 - size / 2 + 0.37f, 150 - size / 2 - 0.61f, size, size};
            draw.angle = angle;
            draw.clip = kWhole;
            SurfacePtr whole = Checkered(), cut = Checkered();
            ASSERT_TRUE(platform::DrawTurned(*picture, *whole, draw));
            // The parts cover the target once without overlapping: 137 + 263 = 400 across and 131
            // + 169 = 300 down. An overlap would blend the picture twice there and make the pixels
            // differ even if the cutting were right.
            for (const SDL_Rect& part : {SDL_Rect{0, 0, 137, 300}, SDL_Rect{137, 0, 263, 131}, SDL_Rect{137, 131, 263, 169}}) {
                draw.clip = part;
                ASSERT_TRUE(platform::DrawTurned(*picture, *cut, draw));
            }
            int differ = 0;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) differ += At(*whole, x, y) != At(*cut, x, y);
            EXPECT_EQ(differ, 0) << "angle " << angle << ", size " << size;
        }
    }
}

// How far from the picture's centre its farthest visible pixel's far corner lies, in picture pixels.
double VisibleRadius(const SDL_Surface& picture) {
    // A pixel covers the square from x to x + 1 and y to y + 1, so all four corners are tried. In
    // a fully visible picture of 2 by 2 the centre is (1, 1) and the farthest corner lies about
    // 1.41 away. Any alpha above zero counts as visible, and a picture with none gives 0.
    double farthest = 0;
    for (int y = 0; y < picture.h; ++y)
        for (int x = 0; x < picture.w; ++x)
            if (At(picture, x, y) >> 24)
                for (int cy : {y, y + 1})
                    for (int cx : {x, x + 1}) farthest = std::max(farthest, std::hypot(cx - picture.w / 2.0, cy - picture.h / 2.0));
    return farthest;
}

// A round picture blended (the rays behind a new item, the wheel) is drawn only within the circle
// its visible pixels reach: it must come out exactly as drawn over its whole turned box.
TEST(RotatedBlitReachTest, ARoundPictureDrawnWithinItsReachLosesNoPixel) {
    for (const char* name : {"Level/newitem_rays", "Town/lottery/wheel"}) {
        SurfacePtr picture = LoadArgb(name);
        ASSERT_TRUE(picture) << name;
        const double radius = VisibleRadius(*picture);
        for (float size : {400.0f, 157.3f, 900.0f})
            for (double angle : {7.1, -63.0, 180.0})
                for (bool smooth : {false, true}) {
                    platform::TurnedDraw draw;
                    draw.box = {200 - size / 2 + 0.41f, 150 - size / 2 - 0.27f, size, size};
                    draw.angle = angle;
                    draw.smooth = smooth;
                    // Below full alpha, even opaque parts of the picture mix with the checks under
                    // them, so the comparison covers blending throughout.
                    draw.a = 217;
                    draw.clip = kWhole;
                    SurfacePtr everywhere = Checkered(), within = Checkered();
                    // This drawing must come before reach is set below, as both use the same draw
                    // and this one has to run with the default.
                    ASSERT_TRUE(platform::DrawTurned(*picture, *everywhere, draw));
                    // Turns picture pixels into target pixels: a radius of 50 in a picture 100
                    // wide, drawn 400 wide, becomes 200. One factor serves both directions only
                    // when width and height are scaled alike.
                    draw.reach = radius * size / picture->w;
                    ASSERT_TRUE(platform::DrawTurned(*picture, *within, draw));
                    int differ = 0;
                    for (int y = 0; y < kHeight; ++y)
                        for (int x = 0; x < kWidth; ++x) differ += At(*everywhere, x, y) != At(*within, x, y);
                    EXPECT_EQ(differ, 0) << name << ", size " << size << ", angle " << angle << (smooth ? ", smooth" : "");
                }
    }
}

// Both formats have 32 bits a pixel and differ in where red and blue lie, so a check of the depth
// alone would let this through. The odd surface is tried as the picture and then as the target.
TEST(RotatedBlitFormatTest, RefusesPixelsInAnotherOrder) {
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ABGR8888), SDL_FreeSurface);
    SurfacePtr target = Checkered();
    platform::TurnedDraw draw;
    draw.box = {10, 10, 8, 8};
    draw.angle = 30;
    draw.clip = kWhole;
    EXPECT_FALSE(platform::DrawTurned(*picture, *target, draw));
    EXPECT_FALSE(platform::DrawTurned(*target, *picture, draw));
}

}  // namespace
