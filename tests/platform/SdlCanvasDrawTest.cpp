#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/Resources.hpp"
#include "platform/sdl/SdlCanvas.hpp"

namespace {

using platform::Affine;
using platform::Color;
using platform::Vec2;

constexpr Color kClear{0.16f, 0.24f, 0.31f, 1};

// The plain way to draw with SDL's software renderer: the picture as loaded, tinted and blended on
// every copy. The canvas's own ways (pictures in its pixel order, opaque ones copied, copies made
// at a size and tint, text rendered in its colour) must come out as this does.
class Reference final {
public:
    Reference()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer) {
        SDL_SetRenderDrawColor(renderer_.get(), 41, 61, 79, 255);
        SDL_RenderClear(renderer_.get());
    }
    void Draw(SDL_Surface* picture, const SDL_FRect& at, Color color) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_.get(), picture);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
        SDL_SetTextureAlphaMod(texture, Channel(color.a));
        SDL_RenderCopyF(renderer_.get(), texture, nullptr, &at);
        SDL_DestroyTexture(texture);
    }
    std::vector<std::uint32_t> Pixels() {
        std::vector<std::uint32_t> pixels(1280 * 720);
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 1280 * 4);
        return pixels;
    }
    static Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

private:
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
};

// The largest difference of one colour channel between two frames.
int LargestDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int largest = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16})
            largest = std::max(largest, std::abs(static_cast<int>((a[i] >> shift) & 0xff) - static_cast<int>((b[i] >> shift) & 0xff)));
    return largest;
}

// Where the canvas puts a box of this size centred on a point (logical space): the same rectangle.
SDL_FRect Box(Vec2 centre, Vec2 size) { return {centre.x + 640 - size.x / 2, 360 - centre.y - size.y / 2, size.x, size.y}; }

struct PictureCase {
    const char* picture;
    float scale;
    Color color;
    int tolerance;  ///< SDL's own blitters round a blend one way or the other
};

class SdlCanvasDrawTest : public ::testing::TestWithParam<PictureCase> {
protected:
    void SetUp() override { platform::Resources::SetRoot(COBBLEFIELD_ASSETS); }
    std::unique_ptr<platform::SdlCanvas> canvas_ = platform::SdlCanvas::CreateOffscreen();
};

TEST_P(SdlCanvasDrawTest, DrawsAsSdlDoesThePlainWay) {
    const PictureCase& c = GetParam();
    std::string file = std::string(COBBLEFIELD_ASSETS) + "/" + c.picture + ".png";
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(loaded) << file;
    Vec2 size{static_cast<float>(loaded->w), static_cast<float>(loaded->h)};
    Vec2 at{-133, 47};
    Reference reference;
    reference.Draw(loaded.get(), Box(at, {size.x * c.scale, size.y * c.scale}), c.color);
    // Twice: the first frame makes the canvas's copies, the second draws from them.
    std::vector<std::uint32_t> drawn;
    for (int frame = 0; frame < 2; ++frame) {
        canvas_->BeginFrame(kClear);
        canvas_->DrawImage(c.picture, Affine::Make({at.x, at.y, 0}, {c.scale, c.scale}, 0), size, {0.5f, 0.5f}, c.color, {}, nullptr);
        canvas_->EndFrame();
        ASSERT_TRUE(canvas_->ReadPixels(drawn));
        EXPECT_LE(LargestDifference(drawn, reference.Pixels()), c.tolerance) << c.picture << ", frame " << frame + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, SdlCanvasDrawTest,
                         ::testing::Values(
                             // An opaque palette picture, copied instead of blended: exactly the same.
                             PictureCase{"Menu/background", 1, {1, 1, 1, 1}, 0},
                             // A palette picture with see-through colours, blended from the canvas's ARGB copy.
                             PictureCase{"Menu/logo", 1, {1, 1, 1, 1}, 2},
                             // RGBA pictures in the canvas's own order, then a size, a tint and an opacity baked in.
                             PictureCase{"Common/ui/button_blue", 1, {1, 1, 1, 1}, 2},
                             PictureCase{"Mission/map/node_locked", 0.86f, {1, 1, 1, 1}, 2},
                             PictureCase{"Common/ui/button_blue", 1, {1, 1, 1, 0.55f}, 2},
                             PictureCase{"Common/ui/spinner", 1.5f, {1, 0.5f, 0.25f, 0.8f}, 2},
                             // The opaque picture at an opacity is blended again.
                             PictureCase{"Menu/background", 1, {1, 1, 1, 0.5f}, 2}));

TEST(SdlCanvasTextTest, TextInItsColourLooksLikeWhiteTextTinted) {
    platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
    auto canvas = platform::SdlCanvas::CreateOffscreen();
    platform::TextStyle style;
    style.font = "Baloo2-ExtraBold";
    style.size = 40;
    Color ink{0.9f, 0.3f, 0.1f, 0.75f};
    canvas->BeginFrame(kClear);
    canvas->DrawText(style, "Cobblefield 123", Affine::Make({20, -30, 0}, {1, 1}, 0), 0, platform::TextAlign::Left, {0.5f, 0.5f}, ink,
                     nullptr);
    canvas->EndFrame();
    std::vector<std::uint32_t> drawn;
    ASSERT_TRUE(canvas->ReadPixels(drawn));

    TTF_Font* font = TTF_OpenFont((std::string(COBBLEFIELD_ASSETS) + "/Fonts/Baloo2-ExtraBold.ttf").c_str(), 40);
    ASSERT_NE(font, nullptr);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> white(TTF_RenderUTF8_Blended(font, "Cobblefield 123", {255, 255, 255, 255}),
                                                                   SDL_FreeSurface);
    TTF_CloseFont(font);
    ASSERT_TRUE(white);
    Reference reference;
    reference.Draw(white.get(), Box({20, -30}, {static_cast<float>(white->w), static_cast<float>(white->h)}), ink);
    EXPECT_LE(LargestDifference(drawn, reference.Pixels()), 2);
    // And something was drawn at all.
    EXPECT_GT(std::count_if(drawn.begin(), drawn.end(), [](std::uint32_t p) { return ((p >> 16) & 0xff) > 150; }), 200);
}

}  // namespace
