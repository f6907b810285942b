/*
 * Drains SDL's event queue and turns what it finds into calls on Input, Engine and Application.
 * Pump is the entry point: it passes events in order to Handle, and a false from Handle ends the
 * pump at once and becomes Pump's own result, meaning stop running. One event can be carried from
 * one Pump call to the next: the release of a button whose press still counts as new.
 */
#include "platform/sdl/SdlEventPump.hpp"

#include <string>

#include "platform/Application.hpp"
#include "platform/Engine.hpp"
#include "platform/Input.hpp"

namespace platform {

namespace {
std::string KeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return "Escape";
        case SDLK_F11: return "F11";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "Enter";
        default: break;
    }
    // SDL's letter keycodes equal the lower-case ASCII codes, so the cast gives "a", where
    // SDL_GetKeyName would give "A".
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>(key));
    return SDL_GetKeyName(key);
}

bool IsArrow(SDL_Keycode key) { return key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_UP || key == SDLK_DOWN; }

bool IsEnter(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }

void ToggleFullScreen(SDL_Window* window) {
    // The desktop flag includes the plain full-screen bit, so a window in either full-screen mode
    // goes back to windowed.
    bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The game numbers mouse buttons 0 left (the primary pointer), 1 right, 2 middle; -1 for others.
int ButtonNumber(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}
}  // namespace

SdlEventPump::SdlEventPump(SDL_Window* window, int width, int height) : window_(window), width_(width), height_(height) {}

bool SdlEventPump::Pump() {
    // The held release goes first, being older than anything still queued. It goes straight to
    // Handle without the deferral test, so it waits one call at most.
    if (deferred_) {
        SDL_Event held = *deferred_;
        deferred_.reset();
        if (!Handle(held)) return false;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (ReleasesThisFramesPress(event)) {
            deferred_ = event;
            // Stopping here leaves later events in SDL's queue, which keeps their order. One slot
            // is enough, as it was emptied above.
            break;
        }
        if (!Handle(event)) return false;
    }
    return true;
}

bool SdlEventPump::ReleasesThisFramesPress(const SDL_Event& event) const {
    if (event.type != SDL_MOUSEBUTTONUP) return false;
    int button = ButtonNumber(event.button.button);
    // Buttons numbered -1 are never deferred, since Handle ignores them anyway.
    return button >= 0 && Input::GetMouseButtonDown(button);
}

bool SdlEventPump::Handle(const SDL_Event& event) {
    // Moves the origin from the top left to the centre and turns y upwards: at 800 by 600, (0, 0)
    // becomes (-400, 300) and (400, 300) becomes (0, 0).
    auto toGame = [this](int x, int y) {
        return Vec2{static_cast<float>(x) - static_cast<float>(width_) / 2.0f, static_cast<float>(height_) / 2.0f - static_cast<float>(y)};
    };
    switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
            if (int button = ButtonNumber(event.button.button); button >= 0)
                Input::ButtonDown(button, toGame(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (int button = ButtonNumber(event.button.button); button >= 0)
                Input::ButtonUp(button, toGame(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: Input::PointerMove(toGame(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports both axes negated, so the sign undoes that.
            float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::Wheel({event.wheel.preciseX * sign, event.wheel.preciseY * sign});
            break;
        }
        case SDL_KEYDOWN: {
            SDL_Keycode key = event.key.keysym.sym;
            // A held arrow keeps scrolling; every other key counts once.
            if (event.key.repeat && !IsArrow(key)) break;
            // Alt+Enter is the desktop's other full-screen key, not a confirmation.
            bool fullScreenKey = key == SDLK_F11 || (IsEnter(key) && (event.key.keysym.mod & KMOD_ALT));
            if (fullScreenKey && window_) ToggleFullScreen(window_);
            // Alt+Enter stops here even without a window to toggle, while F11 goes on to Input as
            // a key too.
            if (fullScreenKey && key != SDLK_F11) break;
            Input::KeyDown(KeyName(key));
            break;
        }
        case SDL_WINDOWEVENT:
            // The close button; SDL_QUIT still comes from a signal (Ctrl+C, a shutdown) and quits at once.
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                Application::RequestClose();
                // A close request ends the pump only if Application then reports a quit; otherwise
                // events go on being handled.
                return !Application::QuitRequested();
            }
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Engine::ForceRedraw();
            // Minimising can also take the focus away, so the same pause value may be sent twice
            // in a row.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                Engine::ApplicationPause(true);
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_RESTORED)
                Engine::ApplicationPause(false);
            break;
        case SDL_APP_WILLENTERBACKGROUND: Engine::ApplicationPause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: Engine::ApplicationPause(false); break;
        default: break;
    }
    return true;
}

}  // namespace platform
