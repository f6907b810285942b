// The game in its real window (the window runner, its renderer, vsync and sound), played through
// the screens a player reaches, the taps arriving as a player's do: as SDL mouse events, a moment
// apart. The title, the map of a new player with the gift calendar open, a level's opening with its
// new items, the farm full, the factory with a machine on every position and one's popup open, the
// store with its queues full, the town with the lottery wheel turning, the result, and the map
// with 100 missions open and the calendar. For each screen: the process's CPU time (all threads:
// the renderer's and the mixer's too) per presented frame and per refresh, the presents, and the
// refreshes missed; for each switch: the longest iteration and the time from the tap to the new
// place's first presented frame. Against the floor measured first in the same process and window:
// one opaque full-screen copy and present a refresh. Needs a display (`xvfb-run -a`).
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <time.h>

#include "factory/FactoryScenesController.hpp"
#include "factory/MachineController.hpp"
#include "farm/FarmCenterScript.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/MissionStarter.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "platform/Engine.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/sdl/SdlWindowRunner.hpp"
#include "platform/widgets/Widget.hpp"
#include "profile/ProfileState.hpp"
#include "store/ShopCenterScript.hpp"
#include "town/TownState.hpp"

#include "BenchSupport.hpp"
#include "BusyFactory.hpp"
#include "BusyStore.hpp"
#include "FullFarm.hpp"

namespace {

constexpr double kSettleSeconds = 1.0;       ///< a place's opening animations, not measured
constexpr double kMeasureSeconds = 3.0;      ///< then measured for this long
constexpr double kPlayerPauseSeconds = 0.5;  ///< between two actions of a player
constexpr double kMissedAfterMs = 1.5 * bench::kFrameBudgetMs;
constexpr int kLevel = 21;  ///< a mission with a farm, a factory, a store and the town with its lottery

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

// One screen a player reaches: the actions that lead there, and the scene that shows it.
struct Stop {
    std::string place;
    std::string scene;
    /// A player's actions in turn, a moment apart; each is asked again next iteration while it
    /// returns false (it cannot be done yet).
    std::vector<std::function<bool()>> steps;
    bool switches = false;           ///< the last action changes the scene: its longest iteration and first frame count
    std::function<void()> duringIt;  ///< what a player keeps doing there, once a second (tending, refilling)
};

class WindowPlay final {
public:
    /// shots: a folder for a picture of each screen as it was at the end of its measuring; empty for none.
    WindowPlay(std::vector<Stop> stops, std::string shots) : stops_(std::move(stops)), shots_(std::move(shots)) {}

    bool AfterIteration(bool presented) {
        auto now = bench::Clock::now();
        double iteration = bench::MsBetween(last_, now);
        last_ = now;
        if (!floorDone_) return MeasureFloor();
        if (index_ >= stops_.size()) return true;
        Stop& stop = stops_[index_];
        if (!started_) return TakeNextStep(stop, now);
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
        if (stop.duringIt && bench::MsBetween(lastTended_, now) >= 1000) {
            stop.duringIt();
            lastTended_ = now;
        }
        if (presented) ++figures_.presents;
        if (iteration > kMissedAfterMs) ++figures_.missed;
        double wall = bench::MsBetween(measureStart_, now);
        if (wall < kMeasureSeconds * 1000) return false;
        double cpu = ProcessCpuMs() - cpuStart_;
        figures_.cpuPerRefreshMs = cpu / (wall / bench::kFrameBudgetMs);
        figures_.cpuPerPresentMs = figures_.presents > 0 ? cpu / figures_.presents : 0;
        if (!stop.switches) figures_.longestIterationMs = figures_.firstFrameMs = -1;
        if (!shots_.empty()) platform::Engine::GetCanvas()->SavePng(shots_ + "/" + std::to_string(index_ + 1) + ".png");
        results_.push_back(figures_);
        ++index_;
        step_ = 0;
        stepDoneAt_ = now;
        started_ = arrived_ = measuring_ = false;
        return false;
    }

    const std::vector<Figures>& Results() const { return results_; }
    double FloorCpuMs() const { return floorCpuMs_; }
    const std::string& Renderer() const { return renderer_; }

private:
    // The stop's next action, once a player's pause has passed since the last; the stop starts
    // when its last action is taken.
    bool TakeNextStep(Stop& stop, bench::Clock::time_point now) {
        if (bench::MsBetween(stepDoneAt_, now) < kPlayerPauseSeconds * 1000) return false;
        if (step_ < stop.steps.size()) {
            if (!waitingSince_) waitingSince_ = now;
            if (!stop.steps[step_]()) {
                if (bench::MsBetween(*waitingSince_, now) > 10000)
                    throw std::runtime_error("cannot reach " + stop.place + ": action " + std::to_string(step_ + 1) + " of " +
                                             std::to_string(stop.steps.size()) + " cannot be taken");
                return false;
            }
            waitingSince_.reset();
            stepDoneAt_ = now;
            if (++step_ < stop.steps.size()) return false;
        }
        started_ = true;
        tapped_ = lastTended_ = now;
        figures_ = {stop.place};
        return false;
    }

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
    std::string shots_;
    std::vector<Figures> results_;
    size_t index_ = 0, step_ = 0;
    bool floorDone_ = false, started_ = false, arrived_ = false, measuring_ = false;
    bench::Clock::time_point last_ = bench::Clock::now(), tapped_, arrivedAt_, measureStart_, stepDoneAt_, lastTended_;
    std::optional<bench::Clock::time_point> waitingSince_;
    double cpuStart_ = 0, floorCpuMs_ = 0;
    std::string renderer_;
    Figures figures_;
};

std::function<bool()> Tap(std::string path) {
    return [path] { return PushTap(path); };
}

// Done once the node is gone or hidden (a popup closing plays its animation first).
std::function<bool()> Gone(std::string path) {
    return [path] {
        platform::Node* node = platform::SceneManager::FindPath(path);
        return !node || !node->ActiveInHierarchy();
    };
}

// A tap on the node if it shows; nothing otherwise.
std::function<bool()> TapIfShown(std::string path) {
    return [path] {
        PushTap(path);
        return true;
    };
}

std::function<bool()> Do(std::function<void()> action) {
    return [action] {
        action();
        return true;
    };
}

// Taps a machine of the factory and waits for its popup.
bool OpenAMachinesPopup() {
    MachineController* machine = FactoryScenesController::MachineAt(2);
    if (!machine) throw std::runtime_error("the factory has no machine on position 2");
    if (machine->GetNode().Find("ProductQueue")) return true;
    PushTap(machine->GetNode().Path());
    return false;
}

void KeepTheStoreBusy() {
    if (ShopCenterScript* shop = ShopCenterScript::Instance()) {
        bench::KeepTheQueuesFull(*shop);
        bench::TendTheStaff(*shop);
    }
}

std::vector<Stop> PlayersWay() {
    const std::string lottery = "UI Root/Town/Popups/PopupLottery", newItems = "CommonObject/NewItemsPopup";
    return {
        {"title", "Menu", {}, false, {}},
        {"title -> map (new player, calendar)",
         "Mission",
         {[] { return bench::HeadlessGame::TitleEnabled() && PushTap(bench::kTitleButton); }},
         true,
         {}},
        {"START -> level (new items)",
         "Farm",
         {[] {
             // The mission's tutorial counted as done, as the headless benchmarks play it.
             profileState.player.guidedLevels.assign(100, true);
             MissionStarter::ReadAndStart(kLevel);
             return true;
         }},
         true,
         {}},
        {"farm full, item frame open",
         "Farm",
         {Tap(newItems + "/Main/Ok"), Gone(newItems), Do([] {
              levelState.isGuide = false;
              levelState.maxTimeOfMission = 100000;
              bench::RaiseTheFields();
          }),
          Do([] { bench::PlantEveryCell(*FarmCenterScript::Instance()); }), Tap("UI Root/Farm/PanelPlant/Cell5")},
         false,
         {}},
        {"farm -> factory", "Factory", {Tap("CommonObject/Btn_Factory")}, true, {}},
        {"factory busy, a popup open", "Factory", {Do(bench::FillTheFactory), OpenAMachinesPopup}, false, bench::KeepTheFactoryBusy},
        {"factory -> store", "Store", {Tap("CommonObject/Btn_Shop")}, true, {}},
        {"store busy", "Store", {Do(KeepTheStoreBusy)}, false, KeepTheStoreBusy},
        {"store -> town", "Town", {Tap("CommonObject/Btn_City")}, true, {}},
        {"lottery wheel turning",
         "Town",
         {Do([] { profileState.player.diamond = 100; }), Tap("UI Root/Town/Houses/House4"), Tap(lottery + "/Main/Spin")},
         false,
         {}},
        {"town -> farm",
         "Farm",
         {// The wheel stops with its prize shown: taken, then the lottery closed.
          [lottery] { return !townState.lottery.isSpinning || !Gone(lottery + "/Main/Award")(); }, TapIfShown(lottery + "/Main/Award"),
          Tap(lottery + "/Main/Close"), Gone(lottery), Tap("CommonObject/Btn_Farm")},
         true,
         {}},
        {"result", "Farm", {Do([] { CommonObjectScript::Instance()->EndPlay(); })}, false, {}},
        {"result -> map (100 missions, calendar)",
         "Mission",
         {Do([] {
              // Every mission played with three stars, and the calendar shown again on the map.
              bench::HeadlessGame::OpenEveryMission();
              frontendState.startMenu.showGift = true;
          }),
          Tap("AudioControl/DialogResult/Main/Ok")},
         true,
         {}},
    };
}

}  // namespace

int main(int argc, char** argv) {
    auto assets = bench::RequireAssets(
        argc, argv, "plays the game in its window and measures each screen's frames (SHOTS: a folder for a picture of each)", " [SHOTS]");
    return bench::Guard("window_bench", [&] {
        std::string why;
        if (!platform::SdlWindowRunner::OpenDisplay(why)) throw std::runtime_error("no display: " + why);
        platform::Log::SetPrintLevel(platform::LogLevel::Error);
        bench::TempProfile profile;
        GameHost::Boot(bench::GameOptions(assets, profile.Path()));
        WindowPlay play(PlayersWay(), argc > 2 ? argv[2] : "");
        int code = platform::SdlWindowRunner::Run("Cobblefield", [&](bool presented) { return play.AfterIteration(presented); });
        GameHost::Shutdown();
        std::printf("window_bench: renderer %s, load %s\n", play.Renderer().c_str(), bench::MachineLoad().c_str());
        std::printf("floor (one opaque 1280x720 copy + present): %.2f ms CPU a refresh\n", play.FloorCpuMs());
        std::printf("%-40s %12s %12s %9s %9s %7s %14s %14s\n", "screen", "CPU/present", "CPU/refresh", "of frame", "presents", "missed",
                    "longest iter", "tap->1st frame");
        for (const Figures& f : play.Results()) {
            std::printf("%-40s", f.place.c_str());
            // A screen that changed nothing while it was measured presented nothing.
            f.presents > 0 ? std::printf(" %9.2f ms", f.cpuPerPresentMs) : std::printf(" %12s", "-");
            std::printf(" %9.2f ms %7.1f %% %9d %7d", f.cpuPerRefreshMs, f.cpuPerRefreshMs / bench::kFrameBudgetMs * 100, f.presents,
                        f.missed);
            if (f.firstFrameMs >= 0) std::printf(" %11.1f ms %11.1f ms", f.longestIterationMs, f.firstFrameMs);
            std::printf("\n");
        }
        return code;
    });
}
