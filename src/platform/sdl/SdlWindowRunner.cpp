#include "platform/sdl/SdlWindowRunner.hpp"

#include <algorithm>
#include <memory>
#include <string>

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
#include "platform/sdl/SdlWindowPlacement.hpp"
#include "platform/sdl/WindowIcon.hpp"

namespace platform {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;

// Whether an accelerated renderer draws on the processor (Mesa's llvmpipe and softpipe, the
// software GL of a machine without a GPU driver, a VM or a remote desktop).
bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    const std::string name = info.name ? info.name : "";
    if (name.rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* rasteriser = glGetString ? glGetString(kGlRenderer) : nullptr;
    if (!rasteriser) return false;
    const std::string what = reinterpret_cast<const char*>(rasteriser);
    Log::Info("the window's renderer: {} on {}", name, what);
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (what.find(software) != std::string::npos) return true;
    return false;
}

SDL_Renderer* CreateAccelerated(SDL_Window* window) {
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
}

// SDL's software renderer draws into the window surface. On X11 SDL backs that surface by default
// with a texture of an accelerated renderer, which on software GL costs as much as the GL path
// itself (a 5 ms upload and present a frame, 50 ms to start, and the whole surface sent whatever
// was redrawn); the X server's shared-memory image takes only the redrawn areas. Other drivers keep
// SDL's own choice: some (Wayland) have no surface but the texture one. A value the player set in
// the environment wins.
SDL_Renderer* CreateSoftware(SDL_Window* window) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string(driver) == "x11") SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// On a GPU the frame is kept in a texture. Software GL costs several milliseconds for each full
// copy and present, so there SDL's own software renderer draws straight into the window surface,
// which keeps the frame (a renderer asked for by name is kept as it is).
SDL_Renderer* CreateRenderer(SDL_Window* window, SdlCanvas::WindowFrame& frame) {
    SDL_Renderer* renderer = CreateAccelerated(window);
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    bool named = asked && *asked;
    if (!renderer || (!named && !IsSoftware(renderer) && DrawsOnTheProcessor(renderer))) {
        if (renderer) SDL_DestroyRenderer(renderer);
        renderer = CreateSoftware(window);
        // Without a surface for the software renderer, the accelerated one is better than none.
        if (!renderer) renderer = CreateAccelerated(window);
    }
    frame = IsSoftware(renderer) ? SdlCanvas::WindowFrame::InRenderer : SdlCanvas::WindowFrame::InTexture;
    return renderer;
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

void SdlWindowRunner::ShowError(const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Cobblefield", message.c_str(), nullptr) != 0)
        Log::Warning("cannot show the error in a box: {}", SDL_GetError());
}

std::vector<std::string> SdlWindowRunner::PreferredLanguages() {
    std::vector<std::string> languages;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    for (SDL_Locale* locale = locales; locale && locale->language; ++locale) languages.emplace_back(locale->language);
    SDL_free(locales);
    return languages;
}

int SdlWindowRunner::Run(const std::string& title, const std::function<bool(bool presented)>& stopAfter) {
    // The close button is the game's to answer (it may ask first), not an immediate quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    bool sizedByGame = false;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
        SdlWindowPlacement::Create(title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN, sizedByGame),
        SDL_DestroyWindow);
    if (!window) {
        std::string why = std::string("cannot open the window: ") + SDL_GetError();
        Log::Error("{}", why);
        ShowError(why);
        return 1;
    }
    WindowIcon::SetOn(window.get());
    SDL_ShowWindow(window.get());
    SDL_PumpEvents();
    if (sizedByGame) SdlWindowPlacement::FitFrame(window.get());
    SdlCanvas::WindowFrame frame;
    SDL_Renderer* renderer = CreateRenderer(window.get(), frame);
    if (!renderer) {
        std::string why = std::string("cannot draw in the window: ") + SDL_GetError();
        Log::Error("{}", why);
        ShowError(why);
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
        auto kept = SdlCanvas::CreateForWindow(renderer, frame);
        SdlCanvas& canvas = *kept;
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
            // An unchanged frame is not drawn again: the window keeps showing the last one.
            // A kept frame whose changes touched no pixel is not shown again either.
            bool presented = shown && Engine::RenderIfChanged(canvas) && canvas.HasNewFrame();
            if (presented) {
                canvas.Present();
                lastPresent = SDL_GetPerformanceCounter();
            }
            // Without a present there is no vsync wait, and the software renderer has none at all: the
            // loop waits out the rest of the frame itself (after a vsync wait, little or nothing is left).
            if (!counted) {
                double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks;
                if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
            }
            if (stopAfter && stopAfter(presented)) break;
        }
        Engine::SetCanvas(nullptr);
    }
    SdlWindowPlacement::Remember(window.get());
    SDL_DestroyRenderer(renderer);
    return 0;
}

}  // namespace platform
