#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Resources.hpp"
#include "platform/sdl/SdlCanvas.hpp"

namespace {

using platform::Affine;
using platform::Color;
using platform::Vec2;

constexpr Color kClear{1, 0, 1, 1};  // a colour the button does not have
constexpr std::uint32_t kClearPixel = 0xffff00ff;

struct SliceCase {
    float scale;
    Vec2 at;  ///< the button's centre, off whole pixels
};

class SlicedPictureTest : public ::testing::TestWithParam<SliceCase> {
protected:
    void SetUp() override { platform::Resources::SetRoot(COBBLEFIELD_ASSETS); }
    std::unique_ptr<platform::SdlCanvas> canvas_ = platform::SdlCanvas::CreateOffscreen();
};

// The orange form button (its middle is opaque) stretched by nine pieces: no row or column across
// it may be left undrawn where two pieces meet. Looked at along the middle column and the middle
// row, away from the rounded ends.
TEST_P(SlicedPictureTest, PiecesMeetWithoutAGap) {
    const SliceCase& c = GetParam();
    const Vec2 size{230, 84};
    const platform::Slices slices{40, 40, 40, 46};
    std::vector<std::uint32_t> pixels;
    // Twice: the first frame makes the canvas's copy at this size, the second draws from it.
    for (int frame = 0; frame < 2; ++frame) {
        canvas_->BeginFrame(kClear);
        canvas_->DrawImage("Common/ui/button_orange", Affine::Make({c.at.x, c.at.y, 0}, {c.scale, c.scale}, 0), size, {0.5f, 0.5f},
                           {1, 1, 1, 1}, slices, nullptr);
        canvas_->EndFrame();
        ASSERT_TRUE(canvas_->ReadPixels(pixels));
        float halfW = size.x * c.scale / 2, halfH = size.y * c.scale / 2;
        int centreX = static_cast<int>(640 + c.at.x), centreY = static_cast<int>(360 - c.at.y);
        for (int y = static_cast<int>(360 - c.at.y - halfH * 0.8f); y <= static_cast<int>(360 - c.at.y + halfH * 0.7f); ++y)
            EXPECT_NE(pixels[static_cast<size_t>(y) * 1280 + static_cast<size_t>(centreX)], kClearPixel)
                << "scale " << c.scale << ", frame " << frame + 1 << ": a gap row at y " << y;
        for (int x = static_cast<int>(640 + c.at.x - halfW * 0.8f); x <= static_cast<int>(640 + c.at.x + halfW * 0.8f); ++x)
            EXPECT_NE(pixels[static_cast<size_t>(centreY) * 1280 + static_cast<size_t>(x)], kClearPixel)
                << "scale " << c.scale << ", frame " << frame + 1 << ": a gap column at x " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, SlicedPictureTest,
                         ::testing::Values(SliceCase{1.1f, {-300, 180}},  // the selected form in the market research popup
                                           SliceCase{1.1f, {-300.35f, 180.6f}}, SliceCase{1.25f, {12.7f, -40.2f}},
                                           SliceCase{1.37f, {-0.5f, 0.5f}}, SliceCase{2.05f, {101.45f, 33.3f}},
                                           SliceCase{0.93f, {-77.6f, -151.15f}},
                                           // smaller than its corners: they shrink together
                                           SliceCase{0.55f, {200.3f, 100.7f}}));

}  // namespace
