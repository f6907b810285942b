#include "platform/sdl/SdlWindowRunner.hpp"

#include <algorithm>
#include <memory>

#include <SDL.h>

#include "platform/Application.hpp"
#include "platform/AudioBackend.hpp"
#include "platform/Engine.hpp"
#include "platform/Input.hpp"
#include "platform/Log.hpp"
#include "platform/Screen.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "platform/sdl/SdlEventPump.hpp"
#include "platform/sdl/SdlUrlOpener.hpp"

namespace platform {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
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
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::kWidth, Screen::kHeight,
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
    SDL_RenderSetLogicalSize(renderer, Screen::kWidth, Screen::kHeight);
    UrlOpener::SetCurrent(std::make_unique<SdlUrlOpener>());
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
        SdlEventPump events(window.get(), Screen::kWidth, Screen::kHeight);
        while (events.Pump() && !Application::QuitRequested()) {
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
