#pragma once

// What the benchmarks share: the assets argument, a throw-away profile, timing statistics, a plain
// text table, and a headless game that walks to the title screen and the mission map the same way
// the test fixture does, or starts a mission.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/GameHost.hpp"
#include "app/Options.hpp"
#include "frontend/MissionStarter.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/AudioBackend.hpp"
#include "platform/Canvas.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "platform/ValueRegistry.hpp"
#include "platform/WallClock.hpp"
#include "platform/headless/HeadlessRunner.hpp"
#include "platform/headless/ScriptDriver.hpp"
#include "platform/widgets/Button.hpp"
#include "profile/DataCache.hpp"
#include "profile/ProfileState.hpp"

namespace bench {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// 60 Hz: the budget every frame figure is compared with.
inline constexpr double kFrameBudgetMs = 1000.0 / 60.0;
/// The same fixed wall clock as the tests (2027-01-15), so daily rewards and timers do not vary.
inline constexpr double kFixedClock = 1800000000;
inline constexpr const char* kTitleButton = "UI Root/Menu/Title";

inline double MsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

inline double MsSince(Clock::time_point from) { return MsBetween(from, Clock::now()); }

/// The assets folder given as the first argument, checked; prints why and exits when it is unusable.
inline fs::path RequireAssets(int argc, char** argv, const char* whatItMeasures, const char* moreArguments = "") {
    const char* program = argc > 0 ? argv[0] : "bench";
    if (argc < 2 || std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help") {
        std::fprintf(stderr,
                     "usage: %s ASSETS_DIR%s\n  %s\n  ASSETS_DIR is the game's assets folder (the one holding Scenes/ and Fonts/).\n",
                     program, moreArguments, whatItMeasures);
        std::exit(2);
    }
    fs::path assets = argv[1];
    std::error_code error;
    for (const char* needed : {"Scenes/LoadingScene.xml", "Scenes/Menu.xml", "Scenes/Mission.xml", "Fonts/Baloo2-ExtraBold.ttf"}) {
        if (!fs::is_regular_file(assets / needed, error)) {
            std::fprintf(stderr, "%s: \"%s\" is not the game's assets folder: %s is missing\n", program, assets.c_str(), needed);
            std::exit(1);
        }
    }
    return fs::absolute(assets, error);
}

/// A fresh, empty profile folder under the system's temporary folder, removed afterwards.
class TempProfile final {
public:
    TempProfile() : path_(Create()) {}
    ~TempProfile() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempProfile(const TempProfile&) = delete;
    TempProfile& operator=(const TempProfile&) = delete;
    const fs::path& Path() const { return path_; }

private:
    static fs::path Create() {
        std::string pattern = (fs::temp_directory_path() / "cobblefield-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder from " + pattern);
        return pattern;
    }
    fs::path path_;
};

/// The start-up options of a repeatable run: given assets, a fresh profile, seeded random, fixed clock.
inline Options GameOptions(const fs::path& assets, const fs::path& profile) {
    Options options;
    options.assetsDir = assets;
    options.profileDir = profile;
    options.seed = 1;
    options.clock = kFixedClock;
    return options;
}

struct Summary {
    double first = 0;  ///< the first sample: on a new screen it pays for decoding its pictures
    double median = 0;
    double p95 = 0;
    double max = 0;
    double mean = 0;
};

// Nearest-rank percentile: an observed value, never an interpolated one.
inline double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

inline Summary Summarise(const std::vector<double>& values) {
    Summary s;
    if (values.empty()) return s;
    s.first = values.front();
    s.median = Median(values);
    s.p95 = Percentile(values, 0.95);
    s.max = *std::max_element(values.begin(), values.end());
    double total = 0;
    for (double v : values) total += v;
    s.mean = total / static_cast<double>(values.size());
    return s;
}

/// Times frames (Engine::Frame of one fixed step, then Engine::Render on canvas), one sample in
/// milliseconds each; beforeEach(i), when given, runs ahead of frame i outside the timing.
inline std::vector<double> TimeFrames(platform::Canvas& canvas, int frames, const std::function<void(int)>& beforeEach = {}) {
    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        if (beforeEach) beforeEach(i);
        auto start = Clock::now();
        platform::Engine::Frame(platform::ScriptDriver::kStep);
        platform::Engine::Render(canvas);
        samples.push_back(MsSince(start));
    }
    return samples;
}

inline std::string Fixed(double value, int decimals = 3) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

/// A plain text table: columns padded to their widest cell, the first column left-aligned.
class Table final {
public:
    explicit Table(std::vector<std::string> header) { rows_.push_back(std::move(header)); }
    void Row(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }
    void Print(std::ostream& out = std::cout) const {
        std::vector<size_t> widths;
        for (const auto& row : rows_) {
            widths.resize(std::max(widths.size(), row.size()), 0);
            for (size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
        }
        for (size_t r = 0; r < rows_.size(); ++r) {
            for (size_t i = 0; i < rows_[r].size(); ++i) {
                const std::string& cell = rows_[r][i];
                std::string pad(widths[i] - cell.size(), ' ');
                out << (i ? "  " : "") << (i ? pad + cell : cell + pad);
            }
            out << "\n";
            if (r == 0) {
                size_t total = 0;
                for (size_t w : widths) total += w + 2;
                out << std::string(total > 2 ? total - 2 : 0, '-') << "\n";
            }
        }
    }

private:
    std::vector<std::vector<std::string>> rows_;
};

/// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); 0 when it cannot be read.
inline long StatusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) != 0) continue;
        return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return 0;
}

/// The machine's load while a benchmark runs ("load 1.20 0.80 0.50 on 16 cores"): figures taken
/// on a busy machine are slower, and the reader should know.
inline std::string MachineLoad() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return "load " + one + " " + five + " " + fifteen + " on " + std::to_string(std::thread::hardware_concurrency()) + " cores";
}

/// The game without a window, booted on a fresh profile, stepped like the test fixture
/// (Engine::Frame only, at 1/60 s) until the screen a benchmark wants to measure.
class HeadlessGame final {
public:
    /// audio, when given, replaces the headless sound device before the game boots.
    explicit HeadlessGame(const fs::path& assets, std::unique_ptr<platform::AudioBackend> audio = nullptr) {
        // Warnings and errors still show: a benchmark of a broken screen must not look clean.
        platform::Log::SetPrintLevel(platform::LogLevel::Warning);
        runner_ = std::make_unique<platform::HeadlessRunner>();
        if (audio) platform::AudioBackend::SetCurrent(std::move(audio));
        GameHost::Boot(GameOptions(assets, profile_.Path()));
        Driver().Step(1);
    }
    ~HeadlessGame() {
        GameHost::Shutdown();
        runner_.reset();
        platform::WallClock::UseSystem();
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    platform::ScriptDriver& Driver() { return runner_->Driver(); }
    platform::SdlCanvas& Canvas() { return runner_->Canvas(); }

    static bool OverlayHidden() { return platform::ValueRegistry::Get("LoadingScene.show") == std::optional<std::string>("false"); }

    /// Steps until the scene is loaded and the loading overlay has gone; false after the given seconds.
    bool WaitForScene(const std::string& scene, float seconds = 10) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (platform::SceneManager::LoadedSceneName() == scene && OverlayHidden()) return true;
            Driver().Step(1);
        }
        return false;
    }

    static bool TitleEnabled() {
        platform::Node* node = platform::SceneManager::FindPath(kTitleButton);
        auto* button = node ? node->GetComponent<platform::Button>() : nullptr;
        return button && button->isEnabled;
    }

    /// The title screen with its title button unlocked (the background animation has ended).
    void GoToMenu() {
        if (!WaitForScene("Menu")) throw std::runtime_error("the title screen (\"Menu\") did not finish loading");
        Driver().StepSeconds(2);
        // The button unlocks after the background animation, and at the latest after 5 s.
        for (int frame = 0; frame < 6 * 60 && !TitleEnabled(); ++frame) Driver().Step(1);
        if (!TitleEnabled()) throw std::runtime_error(std::string("the title button ") + kTitleButton + " never became enabled");
    }

    /// A player's progress, before the map is opened: every mission open and played with three stars.
    static void OpenEveryMission() {
        for (int mission = 1; mission <= DataCache::kMissionCount; ++mission) DataCache::UpdateMissionScore(1000 + mission, 3, mission, 1);
        DataCache::SaveMissionDataCache(false);
        DataCache::SetMeCurrentMission(DataCache::kMissionCount);
    }

    /// Starts a mission as the automation's `mission N` does, its tutorial counted as done, and
    /// waits in its first place with the new-items popup closed.
    void StartMission(int mission) {
        profileState.player.guidedLevels.assign(100, true);
        std::string answer = Driver().Execute("mission " + std::to_string(mission));
        profileState.player.guidedLevels.assign(100, true);
        const std::string place = MissionStarter::StartScene();
        if (!WaitForScene(place))
            throw std::runtime_error("mission " + std::to_string(mission) + " did not start in \"" + place + "\": " + answer);
        if (platform::SceneManager::FindPath("CommonObject/NewItemsPopup")) {
            if (auto error = Driver().Tap("CommonObject/NewItemsPopup/Main/Ok")) throw std::runtime_error("the new-items popup: " + *error);
            Driver().StepSeconds(0.5f);
        }
    }

    /// The mission map, reached by tapping the title as a player does.
    void GoToMission() {
        if (platform::SceneManager::LoadedSceneName() != "Menu") GoToMenu();
        if (auto error = Driver().Tap(kTitleButton)) throw std::runtime_error("tapping the title failed: " + *error);
        if (!WaitForScene("Mission")) throw std::runtime_error("the mission map (\"Mission\") did not finish loading");
    }

private:
    TempProfile profile_;
    std::unique_ptr<platform::HeadlessRunner> runner_;
};

/// Every product the play's machines have made so far (sold ones too).
inline int ProductsMade() { return missionState.records.factoryDataMission.currentNumber; }

/// One play of a mission to the end of its days, as PlayToTheEnd measured it.
struct Play {
    int frames = 0;
    double seconds = 0;      ///< wall time
    double gameSeconds = 0;  ///< game time simulated: none passes while the clock waits for an answer
    int made = 0;            ///< products the machines made
    int sold = 0;            ///< products the store sold
    int declined = 0;        ///< early finishes offered and declined
    bool ended = false;      ///< the last day ran out (the play did not stop at the frame limit)
};

/// Plays the running mission on until its last day runs out, without drawing: keepBusy (the
/// player's taps) runs about once a second, and when every target is met and the early finish
/// is offered, the player declines it by tapping and plays on.
inline Play PlayToTheEnd(HeadlessGame& game, const std::function<void()>& keepBusy) {
    constexpr const char* kDeclineEarlyFinish = "AudioControl/DialogAskResult/Main/Cancel";
    constexpr int kMoreFramesAtMost = 60 * 60;  // a play not ended an hour of frames late has gone wrong
    Play play;
    const int madeBefore = ProductsMade(), soldBefore = missionState.records.shopDataMission.currentNumber;
    const int limit = static_cast<int>(levelState.maxTimeOfMission * CommonObjectScript::kSecondsPerDay / platform::ScriptDriver::kStep) +
                      kMoreFramesAtMost;
    auto start = Clock::now();
    for (; play.frames < limit && !levelState.isPlayOver; ++play.frames) {
        if (play.frames % 60 == 0) keepBusy();
        // Answered once the question is up and the clock waits for it.
        if (levelState.isViewComplete && platform::Time::state.timeScale == 0) {
            if (auto error = game.Driver().Tap(kDeclineEarlyFinish)) throw std::runtime_error("declining the early finish: " + *error);
            ++play.declined;
        }
        platform::Engine::Frame(platform::ScriptDriver::kStep);
        play.gameSeconds += platform::Time::state.deltaTime;
    }
    play.seconds = MsSince(start) / 1000;
    play.ended = levelState.isPlayOver;
    play.made = ProductsMade() - madeBefore;
    play.sold = missionState.records.shopDataMission.currentNumber - soldBefore;
    return play;
}

/// Runs a benchmark body and turns a failure to start into a message and exit code 1.
template <typename Body>
int Guard(const char* program, Body&& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: cannot run: %s\n", program, error.what());
        return 1;
    }
}

}  // namespace bench
