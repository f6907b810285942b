/*
 * Checks that changing places shows a bright picture while loading, by averaging the pixels of a
 * screenshot taken during the switch.
 */
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "level/PanelFixture.hpp"

namespace {

// The mean brightness (0..255) of a screenshot.
double MeanBrightness(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    // EXPECT is used because ASSERT cannot leave a function that returns a value. The 0 returned
    // next fails the caller's brightness check as well.
    EXPECT_NE(loaded, nullptr) << file;
    if (!loaded) return 0;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    double sum = 0;
    for (int y = 0; y < argb->h; ++y) {
        // Rows are found by pitch, which is in bytes and may include padding after the last pixel.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) sum += (((row[x] >> 16) & 0xff) + ((row[x] >> 8) & 0xff) + (row[x] & 0xff)) / 3.0;
    }
    double mean = sum / (static_cast<double>(argb->w) * argb->h);
    SDL_FreeSurface(argb);
    return mean;
}

class LoadingOverlay : public testsupport::PanelFixture {};

// Going from one place to another shows the game's own picture while the next place loads, not
// a black screen.
TEST_F(LoadingOverlay, APlaceSwitchShowsTheGamesArtNotABlackScreen) {
    StartPlaying(1);
    Tap("CommonObject/Btn_Shop");
    // Ten frames in, the overlay is up and the store has not taken over, so the screenshot must
    // come before waiting for the scene.
    Step(10);
    ASSERT_TRUE(Exists("LoadingScene/Black"));
    std::string shot = (ProfileDir() / "switch.png").string();
    ASSERT_TRUE(Driver().Screenshot(shot));
    EXPECT_GT(MeanBrightness(shot), 90) << "the switch shows a dark screen";
    ASSERT_TRUE(WaitForScene("Store"));
    StepSeconds(1);
    EXPECT_FALSE(Exists("LoadingScene/Black"));
}

}  // namespace
