#include "platform/sdl/SdlWindowRunner.hpp"

#include <algorithm>
#include <memory>

#include <SDL.h>

#include "platform/Application.hpp"
#include "platform/AudioBackend.hpp"
#include "platform/Engine.hpp"
#include "platform/Input.hpp"
#include "platform/Log.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlCanvas.hpp"

namespace platform {

namespace {
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kFrameSeconds = 1.0 / 60.0;

Vec2 ToGame(int x, int y) { return {static_cast<float>(x) - kWidth / 2.0f, kHeight / 2.0f - static_cast<float>(y)}; }

std::string KeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return "Escape";
        case SDLK_F11: return "F11";
        default: break;
    }
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>(key));
    return SDL_GetKeyName(key);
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

// Returns false when the window asks to close.
bool Pump(SDL_Window* window) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
                if (int button = ButtonNumber(event.button.button); button >= 0)
                    Input::ButtonDown(button, ToGame(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (int button = ButtonNumber(event.button.button); button >= 0)
                    Input::ButtonUp(button, ToGame(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION: Input::PointerMove(ToGame(event.motion.x, event.motion.y)); break;
            case SDL_KEYDOWN:
                if (event.key.repeat) break;
                if (event.key.keysym.sym == SDLK_F11) {
                    bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                }
                Input::KeyDown(KeyName(event.key.keysym.sym));
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    Engine::ForceRedraw();
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    Engine::ApplicationPause(true);
                else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_RESTORED)
                    Engine::ApplicationPause(false);
                break;
            case SDL_APP_WILLENTERBACKGROUND: Engine::ApplicationPause(true); break;
            case SDL_APP_DIDENTERFOREGROUND: Engine::ApplicationPause(false); break;
            default: break;
        }
    }
    return true;
}
}  // namespace

bool SdlWindowRunner::OpenDisplay(std::string& why) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to a driver that shows nothing: the game would run for ever,
    // unseen. Only a driver asked for by name may be one of those.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(requested && *requested)) {
        why = "only SDL's " + driver + " video driver started, which shows no window";
        SDL_Quit();
        return false;
    }
    return true;
}

int SdlWindowRunner::Run(const std::string& title, const std::function<bool()>& stopAfterPresent) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        SDL_DestroyWindow);
    if (!window) {
        Log::Error("cannot open the window: {}", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error("cannot create a renderer: {}", SDL_GetError());
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
    try {
        AudioBackend::SetCurrent(std::make_unique<SdlAudio>());
    } catch (const std::exception& error) {
        Log::Warning("playing without sound: {}", error.what());
    }
    {
        SdlCanvas canvas(renderer);
        Engine::SetCanvas(&canvas);
        const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
        Uint64 last = SDL_GetPerformanceCounter();
        // Counted from the window's opening: a start-up that reaches its first title frame within a
        // refresh presents nothing before it.
        Uint64 lastPresent = last;
        while (Pump(window.get()) && !Application::QuitRequested()) {
            Uint64 now = SDL_GetPerformanceCounter();
            // A long stall (a dragged window, a debugger) must not become one giant step.
            float dt = std::min(0.1f, static_cast<float>(static_cast<double>(now - last) / ticks));
            last = now;
            Engine::Frame(dt);
            // Frames that are counted rather than timed (the loading overlay's hold) run back to back:
            // they are neither waited for nor drawn more often than the display shows them, as every
            // present waits for the display's refresh.
            bool counted = Engine::UnpacedFrameRequested();
            bool shown = !counted || static_cast<double>(now - lastPresent) / ticks >= kFrameSeconds;
            // An unchanged frame is not drawn again: the window keeps showing the last one. Without a
            // present there is no vsync wait either, so the loop waits out the rest of the frame itself.
            if (shown && Engine::RenderIfChanged(canvas)) {
                SDL_RenderPresent(renderer);
                lastPresent = SDL_GetPerformanceCounter();
                if (stopAfterPresent && stopAfterPresent()) break;
            } else if (!counted) {
                double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks;
                if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
            }
        }
        Engine::SetCanvas(nullptr);
    }
    SDL_DestroyRenderer(renderer);
    return 0;
}

}  // namespace platform
