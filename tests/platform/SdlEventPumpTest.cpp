#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Input.hpp"
#include "platform/sdl/SdlEventPump.hpp"

using platform::Input;
using platform::SdlEventPump;

namespace {

// The window's events on SDL's event queue alone (no window): what the game's input sees per frame.
class SdlEventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) GTEST_SKIP() << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Input::ResetStatics();
    }
    void TearDown() override {
        Input::ResetStatics();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    static void Push(Uint32 type, int x = 640, int y = 360) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_KEYDOWN) {
            event.key.keysym.sym = SDLK_ESCAPE;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }
    // One frame: the events, then what the frame read, then the frame's end.
    struct Seen {
        bool pressed, released, held, back;
    };
    Seen Frame() {
        EXPECT_TRUE(pump_.Pump());
        Seen seen{Input::PointerPressedThisFrame(), Input::PointerReleasedThisFrame(), Input::PointerHeld(), Input::BackPressed()};
        Input::EndFrame();
        return seen;
    }
    SdlEventPump pump_{nullptr, 1280, 720};
};

TEST_F(SdlEventPumpTest, AQuickClickIsAPressInOneFrameAndItsReleaseInTheNext) {
    Push(SDL_MOUSEBUTTONDOWN, 740, 260);
    Push(SDL_MOUSEBUTTONUP, 740, 260);
    Push(SDL_KEYDOWN);  // what follows the release waits with it
    Seen first = Frame();
    EXPECT_TRUE(first.pressed);
    EXPECT_FALSE(first.released);
    EXPECT_TRUE(first.held);
    EXPECT_FALSE(first.back);
    EXPECT_EQ(Input::PointerPressPosition().x, 100);
    EXPECT_EQ(Input::PointerPressPosition().y, 100);
    Seen second = Frame();
    EXPECT_FALSE(second.pressed);
    EXPECT_TRUE(second.released);
    EXPECT_FALSE(second.held);
    EXPECT_TRUE(second.back);
    Seen third = Frame();
    EXPECT_FALSE(third.pressed || third.released || third.held || third.back);
}

TEST_F(SdlEventPumpTest, AReleaseInALaterFrameIsHandedOnAtOnce) {
    Push(SDL_MOUSEBUTTONDOWN);
    EXPECT_TRUE(Frame().pressed);
    Push(SDL_MOUSEBUTTONUP);
    Push(SDL_KEYDOWN);
    Seen seen = Frame();
    EXPECT_TRUE(seen.released);
    EXPECT_TRUE(seen.back);
}

TEST_F(SdlEventPumpTest, TheWindowClosingEndsThePump) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(pump_.Pump());
}

}  // namespace
