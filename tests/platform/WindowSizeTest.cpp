/*
 * Checks the size the game window opens with, first as arithmetic on a given room, then with real
 * SDL windows on the dummy video driver. The window test goes through a whole cycle: create,
 * resize, remember, destroy, create again. The size passes from one window to the next through
 * Preferences, kept in a temporary folder and opened before any window is made.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Preferences.hpp"
#include "platform/WindowFit.hpp"
#include "platform/sdl/SdlWindowPlacement.hpp"
#include "support/TempDir.hpp"

using platform::Preferences;
using platform::WindowFit;
using platform::WindowSize;

namespace {

struct RoomCase {
    const char* name;
    WindowSize room;
    WindowSize expected;
};

// The size keeps 16:9 and rounds down so it stays inside the room: 1040 * 16 / 9 = 1848.9 gives
// 1848, and 1080 * 9 / 16 = 607.5 gives 607. The least window wins over a room that is smaller
// still.
TEST(WindowFitTest, TheFirstWindowIsTheLargestOfTheGamesShapeTheDesktopHasRoomFor) {
    const RoomCase cases[] = {
        {"a full HD desktop less its panel", {1920, 1040}, {1848, 1040}},
        {"a small netbook screen less its title bar", {1024, 560}, {995, 560}},
        {"a 4K desktop", {3840, 2100}, {3733, 2100}},
        {"a tall portrait screen", {1080, 1880}, {1080, 607}},
        {"exactly the game's screen", {1280, 720}, {1280, 720}},
        {"a room smaller than the least window", {500, 300}, {640, 360}},
        {"no room known", {0, 0}, {640, 360}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowFit::Opening(c.room, std::nullopt), c.expected);
    }
}

TEST(WindowFitTest, ARememberedSizeComesBackWithinTheLeastWindowAndTheRoom) {
    const WindowSize room{1366, 728};
    EXPECT_EQ(WindowFit::Opening(room, WindowSize{900, 700}), (WindowSize{900, 700})) << "any shape the player chose";
    // Each side is limited by itself, so the shape is not kept; 16:9 at height 728 would be only
    // 1294 wide.
    EXPECT_EQ(WindowFit::Opening(room, WindowSize{3000, 2000}), (WindowSize{1366, 728})) << "from a larger screen";
    EXPECT_EQ(WindowFit::Opening(room, WindowSize{100, 50}), (WindowSize{640, 360})) << "never too small to read";
}

// SDL's dummy video driver stands for a desktop of one 1024 x 768 display.
class WindowPlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL chooses its driver while the video subsystem starts, so the hint has to come first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
        Preferences::Open(dir_ / "profile.db");
    }
    void TearDown() override {
        // Closed here because the folder holding the database is a member and is removed only
        // after TearDown.
        Preferences::Close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    static SDL_Window* NewWindow(bool& sizedByGame) {
        return platform::SdlWindowPlacement::Create("test", SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE, sizedByGame);
    }
    static WindowSize SizeOf(SDL_Window* window) {
        WindowSize size;
        SDL_GetWindowSize(window, &size.width, &size.height);
        return size;
    }
    testsupport::TempDir dir_;
};

TEST_F(WindowPlacementTest, TheFirstWindowFitsTheSmallScreenAndTheNextOpensAsItWasLeft) {
    bool sizedByGame = false;
    SDL_Window* first = NewWindow(sizedByGame);
    ASSERT_NE(first, nullptr) << SDL_GetError();
    EXPECT_TRUE(sizedByGame);
    // The width is the limit: 1024 * 9 / 16 = 576, well within the height of 768.
    EXPECT_EQ(SizeOf(first), (WindowSize{1024, 576}));
    int leastWidth = 0, leastHeight = 0;
    SDL_GetWindowMinimumSize(first, &leastWidth, &leastHeight);
    EXPECT_EQ((WindowSize{leastWidth, leastHeight}), WindowFit::Minimum());
    SDL_SetWindowSize(first, 800, 500);
    platform::SdlWindowPlacement::Remember(first);
    SDL_DestroyWindow(first);

    SDL_Window* second = NewWindow(sizedByGame);
    ASSERT_NE(second, nullptr) << SDL_GetError();
    EXPECT_FALSE(sizedByGame);
    EXPECT_EQ(SizeOf(second), (WindowSize{800, 500}));
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Preferences::GetInt("window_full_screen", -1), 0);
    SDL_DestroyWindow(second);
}

}  // namespace
