#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/Resources.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;
using platform::Affine;
using platform::Color;
using platform::Vec2;

constexpr Color kClear{0.16f, 0.24f, 0.31f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// Pictures of the game copied into a folder of their own, beside broken ones: a PNG cut after its
// header, and a text file that calls itself a PNG.
class SdlCanvasPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* picture : {"Menu/background", "Menu/logo", "Common/ui/button_blue", "Menu/pig/walk/0"}) {
            fs::create_directories((folder_ / picture).parent_path());
            fs::copy_file(fs::path(COBBLEFIELD_ASSETS) / (std::string(picture) + ".png"), folder_ / (std::string(picture) + ".png"));
        }
        std::ifstream whole(folder_ / "Common/ui/button_blue.png", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
        std::ofstream(folder_ / "cut.png", std::ios::binary) << bytes.substr(0, 40);
        std::ofstream(folder_ / "text.png", std::ios::binary) << "not a picture at all, but long enough to have a header";
        platform::Resources::SetRoot(folder_.Path());
    }
    void TearDown() override { platform::Resources::SetRoot(COBBLEFIELD_ASSETS); }

    Vec2 Decoded(const std::string& picture) const {
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load((folder_ / (picture + ".png")).c_str()), SDL_FreeSurface);
        return loaded ? Vec2{static_cast<float>(loaded->w), static_cast<float>(loaded->h)} : Vec2{-1, -1};
    }
    void Draw(const std::string& picture, float scale, Color color) {
        canvas_->BeginFrame(kClear);
        canvas_->DrawImage(picture, Affine::Make({0, 0, 0}, {scale, scale}, 0), {100, 80}, {0.5f, 0.5f}, color, {}, nullptr);
        canvas_->EndFrame();
    }
    // Pixels of the last frame that are not the clear colour.
    std::size_t Drawn() {
        std::vector<std::uint32_t> pixels;
        EXPECT_TRUE(canvas_->ReadPixels(pixels));
        return static_cast<std::size_t>(std::count_if(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p != 0xff293d4fu; }));
    }

    testsupport::TempDir folder_;
    std::unique_ptr<platform::SdlCanvas> canvas_ = platform::SdlCanvas::CreateOffscreen();
};

// A sprite asks for its picture's size when it is built; the size comes from the file's header,
// and is the decoded size, before the picture is drawn and after.
TEST_F(SdlCanvasPictureTest, SizesAreTheDecodedSizesBeforeAndAfterDrawing) {
    for (const char* picture : {"Menu/background", "Menu/logo", "Common/ui/button_blue", "Menu/pig/walk/0"}) {
        Vec2 decoded = Decoded(picture);
        Vec2 asked = canvas_->ImageSize(picture);
        EXPECT_EQ(asked.x, decoded.x) << picture;
        EXPECT_EQ(asked.y, decoded.y) << picture;
        Draw(picture, 1, kWhite);
        EXPECT_GT(Drawn(), 0u) << picture;
        EXPECT_EQ(canvas_->ImageSize(picture).x, decoded.x) << picture;
        EXPECT_EQ(canvas_->ImageSize(picture).y, decoded.y) << picture;
    }
    EXPECT_TRUE(canvas_->MissingImages().empty());
}

TEST_F(SdlCanvasPictureTest, BrokenPicturesAreMissingWhenDrawn) {
    // The header of the cut file is whole: its size is known, the picture is not.
    Vec2 cut = canvas_->ImageSize("cut");
    EXPECT_EQ(cut.x, Decoded("Common/ui/button_blue").x);
    EXPECT_EQ(cut.y, Decoded("Common/ui/button_blue").y);
    // Without a PNG header the picture is decoded to find out, fails, and takes the missing size.
    Vec2 text = canvas_->ImageSize("text");
    EXPECT_EQ(text.x, 64);
    EXPECT_EQ(text.y, 64);
    EXPECT_EQ(canvas_->MissingImages(), (std::set<std::string>{"text"}));
    Draw("cut", 1, kWhite);
    EXPECT_GT(Drawn(), 0u) << "the missing picture's box";
    EXPECT_EQ(canvas_->MissingImages(), (std::set<std::string>{"cut", "text"}));
}

// A draw of no size or no opacity shows nothing; its picture is not even opened (a missing one
// is not reported) until it is drawn so that it shows.
TEST_F(SdlCanvasPictureTest, InvisibleDrawsShowNothingAndOpenNothing) {
    struct Case {
        float scale;
        Color color;
    };
    for (Case c : {Case{0, kWhite}, Case{1, {1, 1, 1, 0}}, Case{0.5f, {1, 1, 1, 0}}}) {
        Draw("absent", c.scale, c.color);
        EXPECT_EQ(Drawn(), 0u) << "scale " << c.scale << ", opacity " << c.color.a;
        Draw("Menu/logo", c.scale, c.color);
        EXPECT_EQ(Drawn(), 0u) << "scale " << c.scale << ", opacity " << c.color.a;
    }
    EXPECT_TRUE(canvas_->MissingImages().empty());
    Draw("absent", 1, {1, 1, 1, 0.5f});
    EXPECT_GT(Drawn(), 0u);
    EXPECT_EQ(canvas_->MissingImages(), (std::set<std::string>{"absent"}));
}

}  // namespace
