// The game in its real window (the window runner, its renderer, vsync and sound), played through
// the places a player reaches by tapping, as a player's taps arrive: as SDL mouse events. For each
// place: the process's CPU time (all threads: the renderer's too) per presented frame and per
// refresh, the presents, and the refreshes missed; for each switch: the longest iteration and the
// time from the tap to the new place's first presented frame. Against the floor measured first in
// the same process and window: one opaque full-screen copy and present a refresh.
// Needs a display (`xvfb-run -a`).
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <time.h>

#include "frontend/MissionStarter.hpp"
#include "platform/Engine.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/sdl/SdlWindowRunner.hpp"
#include "platform/widgets/Widget.hpp"
#include "profile/ProfileState.hpp"

#include "BenchSupport.hpp"

namespace {

constexpr double kSettleSeconds = 1.0;   ///< a place's opening animations, not measured
constexpr double kMeasureSeconds = 3.0;  ///< then measured for this long
constexpr double kMissedAfterMs = 1.5 * bench::kFrameBudgetMs;
constexpr int kLevel = 5;  ///< a mission with a farm, a factory, a store and the town

double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

SDL_Window* GameWindow() {
    SDL_Window* window = SDL_GetWindowFromID(1);
    if (!window) throw std::runtime_error("the game's window is not found");
    return window;
}

// A tap as the window delivers it: a press, then a release, at the node's centre.
bool PushTap(const std::string& path) {
    platform::Node* node = platform::SceneManager::FindPath(path);
    if (!node || !node->ActiveInHierarchy()) return false;
    platform::Vec2 at = node->WorldPosition();
    if (auto* widget = node->GetComponent<platform::Widget>(); widget && widget->width > 0) {
        platform::Rect bounds = widget->ScreenBounds();
        at = {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    }
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(GameWindow());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<int>(at.x + 640);
        event.button.y = static_cast<int>(360 - at.y);
        SDL_PushEvent(&event);
    }
    return true;
}

bool Arrived(const std::string& scene) {
    return platform::SceneManager::LoadedSceneName() == scene && !platform::SceneManager::IsLoading() &&
           bench::HeadlessGame::OverlayHidden();
}

struct Figures {
    std::string place;
    double cpuPerPresentMs = 0, cpuPerRefreshMs = 0;
    int presents = 0, missed = 0;
    double longestIterationMs = 0;  ///< from the switch's tap to the end of the settling
    double firstFrameMs = -1;       ///< from the tap to the new place's first present
};

// One place a player reaches: how to get there, and the scene that shows it.
struct Stop {
    std::string place;
    std::string scene;
    std::function<bool()> go;  ///< taps the way there; false while it cannot yet (asked again next iteration)
};

class WindowPlay final {
public:
    explicit WindowPlay(std::vector<Stop> stops) : stops_(std::move(stops)) {}

    bool AfterIteration(bool presented) {
        auto now = bench::Clock::now();
        double iteration = bench::MsBetween(last_, now);
        last_ = now;
        if (!floorDone_) return MeasureFloor();
        if (index_ >= stops_.size()) return true;
        Stop& stop = stops_[index_];
        if (!started_) {
            if (!waitingSince_) waitingSince_ = now;
            if (!stop.go()) {
                if (bench::MsBetween(*waitingSince_, now) > 10000) throw std::runtime_error("cannot reach " + stop.place);
                return false;
            }
            waitingSince_.reset();
            started_ = true;
            tapped_ = now;
            figures_ = {stop.place};
            return false;
        }
        if (!measuring_) figures_.longestIterationMs = std::max(figures_.longestIterationMs, iteration);
        if (presented && platform::SceneManager::LoadedSceneName() == stop.scene && figures_.firstFrameMs < 0)
            figures_.firstFrameMs = bench::MsBetween(tapped_, now);
        if (!arrived_) {
            if (!Arrived(stop.scene)) {
                if (bench::MsBetween(tapped_, now) > 20000) throw std::runtime_error(stop.place + " never opened");
                return false;
            }
            arrived_ = true;
            arrivedAt_ = now;
            return false;
        }
        double since = bench::MsBetween(arrivedAt_, now) / 1000.0;
        if (since < kSettleSeconds) return false;
        if (!measuring_) {
            measuring_ = true;
            measureStart_ = now;
            cpuStart_ = ProcessCpuMs();
            return false;
        }
        if (presented) ++figures_.presents;
        if (iteration > kMissedAfterMs) ++figures_.missed;
        double wall = bench::MsBetween(measureStart_, now);
        if (wall < kMeasureSeconds * 1000) return false;
        double cpu = ProcessCpuMs() - cpuStart_;
        figures_.cpuPerRefreshMs = cpu / (wall / bench::kFrameBudgetMs);
        figures_.cpuPerPresentMs = figures_.presents > 0 ? cpu / figures_.presents : 0;
        results_.push_back(figures_);
        ++index_;
        started_ = arrived_ = measuring_ = false;
        return false;
    }

    const std::vector<Figures>& Results() const { return results_; }
    double FloorCpuMs() const { return floorCpuMs_; }
    const std::string& Renderer() const { return renderer_; }

private:
    // Drawn in the game's window with the game's renderer, 120 refreshes paced like the game.
    bool MeasureFloor() {
        floorDone_ = true;
        SDL_Renderer* renderer = SDL_GetRenderer(GameWindow());
        SDL_RendererInfo info;
        if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) throw std::runtime_error("the window has no renderer");
        renderer_ = info.name;
        SDL_Texture* kept = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1280, 720);
        std::vector<Uint32> pixels(1280 * 720, 0xff336699u);
        SDL_UpdateTexture(picture, nullptr, pixels.data(), 1280 * 4);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
        const bool vsync = info.flags & SDL_RENDERER_PRESENTVSYNC;
        constexpr int kFrames = 120;
        double cpu = ProcessCpuMs();
        for (int frame = 0; frame < kFrames; ++frame) {
            auto start = bench::Clock::now();
            SDL_RenderCopy(renderer, picture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
            double spent = bench::MsSince(start);
            if (!vsync && spent < bench::kFrameBudgetMs) SDL_Delay(static_cast<Uint32>(bench::kFrameBudgetMs - spent));
        }
        floorCpuMs_ = (ProcessCpuMs() - cpu) / kFrames;
        SDL_DestroyTexture(picture);
        SDL_SetRenderTarget(renderer, kept);
        platform::Engine::ForceRedraw();
        last_ = bench::Clock::now();
        return false;
    }

    std::vector<Stop> stops_;
    std::vector<Figures> results_;
    size_t index_ = 0;
    bool floorDone_ = false, started_ = false, arrived_ = false, measuring_ = false;
    bench::Clock::time_point last_ = bench::Clock::now(), tapped_, arrivedAt_, measureStart_;
    std::optional<bench::Clock::time_point> waitingSince_;
    double cpuStart_ = 0, floorCpuMs_ = 0;
    std::string renderer_;
    Figures figures_;
};

// The new-items popup a level opens with is closed first, as a player closes it.
bool TapPlaceButton(const std::string& button) {
    static constexpr const char* kNewItems = "CommonObject/NewItemsPopup";
    if (platform::Node* popup = platform::SceneManager::FindPath(kNewItems); popup && popup->ActiveInHierarchy()) {
        PushTap(std::string(kNewItems) + "/Main/Ok");
        return false;
    }
    return PushTap("CommonObject/" + button);
}

std::vector<Stop> PlayersWay() {
    auto tapPlace = [](const char* button) { return [button] { return TapPlaceButton(button); }; };
    return {
        {"title", "Menu", [] { return true; }},
        {"title -> map (new player)", "Mission", [] { return PushTap(bench::kTitleButton); }},
        {"START -> level (farm)", "Farm",
         [] {
             // The mission's tutorial counted as done, as the headless benchmarks play it.
             profileState.player.guidedLevels.assign(100, true);
             MissionStarter::ReadAndStart(kLevel);
             return true;
         }},
        {"-> factory", "Factory", tapPlace("Btn_Factory")},
        {"-> store", "Store", tapPlace("Btn_Shop")},
        {"-> town", "Town", tapPlace("Btn_City")},
        {"-> farm", "Farm", tapPlace("Btn_Farm")},
    };
}

}  // namespace

int main(int argc, char** argv) {
    auto assets = bench::RequireAssets(argc, argv, "plays the game in its window and measures each place's frames");
    return bench::Guard("window_bench", [&] {
        std::string why;
        if (!platform::SdlWindowRunner::OpenDisplay(why)) throw std::runtime_error("no display: " + why);
        platform::Log::SetPrintLevel(platform::LogLevel::Error);
        bench::TempProfile profile;
        GameHost::Boot(bench::GameOptions(assets, profile.Path()));
        WindowPlay play(PlayersWay());
        int code = platform::SdlWindowRunner::Run("Cobblefield", [&](bool presented) { return play.AfterIteration(presented); });
        GameHost::Shutdown();
        std::printf("window_bench: renderer %s, load %s\n", play.Renderer().c_str(), bench::MachineLoad().c_str());
        std::printf("floor (one opaque 1280x720 copy + present): %.2f ms CPU a refresh\n", play.FloorCpuMs());
        std::printf("%-28s %12s %12s %9s %7s %14s %14s\n", "place", "CPU/present", "CPU/refresh", "presents", "missed", "longest iter",
                    "tap->1st frame");
        for (const Figures& f : play.Results())
            std::printf("%-28s %9.2f ms %9.2f ms %9d %7d %11.1f ms %11.1f ms\n", f.place.c_str(), f.cpuPerPresentMs, f.cpuPerRefreshMs,
                        f.presents, f.missed, f.longestIterationMs, f.firstFrameMs);
        return code;
    });
}
