/*
 * Feeds hand-made SDL events through the pump and checks what the game's input reports frame by
 * frame. The fixture starts each test with an empty event queue and reset input state; the tests
 * push events, pump them, read Input and then end the frame. Ending the frame matters, because
 * presses, key hits and wheel turns belong to a single frame and would otherwise leak into the
 * next check. The close button test also brings up a hidden window and goes through Application's
 * close handler.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Application.hpp"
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
        // The queue is shared by the whole process, so events left from start-up or an earlier
        // test would be pumped as if this test had pushed them.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Input::ResetStatics();
    }
    void TearDown() override {
        Input::ResetStatics();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    // SDL_Event is a union, so the type decides which member may be filled: a key down becomes
    // Escape, and any other type is treated as a left mouse button event. SDL_PushEvent copies the
    // event, so the local may go out of scope.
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
    // The flags are read between Pump and EndFrame, while they still hold this frame's values.
    // Their order in the braces must match the fields of Seen.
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
    // Window pixels become centred coordinates with y pointing up: 740 - 640 = 100 and 360 - 260 =
    // 100.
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

// The press was already seen in a frame of its own, so nothing holds the release back, and the
// Escape behind it arrives in the same frame.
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

TEST_F(SdlEventPumpTest, TheWheelReachesTheGameInNotchesTheWayThePlayerTurnedIt) {
    for (Uint32 direction : {SDL_MOUSEWHEEL_NORMAL, SDL_MOUSEWHEEL_FLIPPED}) {
        SCOPED_TRACE(direction == SDL_MOUSEWHEEL_NORMAL ? "normal" : "flipped (natural scrolling)");
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.direction = direction;
        float sign = direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        // A flipped wheel reports the opposite sign, so the same turn is pushed as -2 when normal
        // and 2 when flipped, and both must read -2. The whole-notch field stays 0, so the value
        // has to come from preciseY.
        wheel.wheel.preciseY = -2 * sign;  // two notches towards the player
        SDL_PushEvent(&wheel);
        EXPECT_TRUE(pump_.Pump());
        EXPECT_FLOAT_EQ(Input::WheelThisFrame().y, -2);
        Input::EndFrame();
        EXPECT_FLOAT_EQ(Input::WheelThisFrame().y, 0) << "a turn counts in its own frame only";
    }
}

struct KeyCase {
    const char* name;
    SDL_Keycode key;
    Uint16 modifiers;
    bool repeat;
    const char* gameKey;
    bool seen;
};

TEST_F(SdlEventPumpTest, KeysReachTheGameByTheirNames) {
    const KeyCase cases[] = {
        {"Enter", SDLK_RETURN, KMOD_NONE, false, "Enter", true},
        {"the keypad's Enter", SDLK_KP_ENTER, KMOD_NONE, false, "Enter", true},
        {"Alt+Enter is full screen, not a yes", SDLK_RETURN, KMOD_LALT, false, "Enter", false},
        {"a held arrow keeps moving", SDLK_LEFT, KMOD_NONE, true, "Left", true},
        {"a held letter counts once", SDLK_x, KMOD_NONE, true, "x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = c.key;
        key.key.keysym.mod = c.modifiers;
        key.key.repeat = c.repeat ? 1 : 0;
        SDL_PushEvent(&key);
        EXPECT_TRUE(pump_.Pump());
        EXPECT_EQ(Input::GetKeyDown(c.gameKey), c.seen);
        // Clears the key before the next case; otherwise the Enter seen in the second case would
        // still be down when Alt+Enter expects none.
        Input::EndFrame();
    }
}

TEST_F(SdlEventPumpTest, TheCloseButtonLetsTheGameAskFirst) {
    // A window's events need the window (SDL's dummy driver makes one that shows nothing).
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 640, 360, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // Creating the window can queue events of its own; they are dropped so that the pump meets
    // just the close event.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    auto closeButton = [window] {
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        close.window.windowID = SDL_GetWindowID(window);
        ASSERT_EQ(SDL_PushEvent(&close), 1) << SDL_GetError();
    };
    int asked = 0;
    // Returning true tells the pump that the game has taken over the close. The handler refers to
    // the local counter, so it must be replaced before this test returns.
    platform::Application::SetCloseHandler([&asked] { return ++asked > 0; });
    closeButton();
    EXPECT_TRUE(pump_.Pump()) << "the game asks: the window stays";
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(platform::Application::QuitRequested());
    platform::Application::SetCloseHandler({});
    closeButton();
    EXPECT_FALSE(pump_.Pump()) << "nothing to ask: the window closes";
    EXPECT_TRUE(platform::Application::QuitRequested());
    platform::Application::ResetStatics();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
