// How fast a whole level runs headless with rendering off: one 30-day play (720 s of game time,
// 43,200 frames at 1/60 s) of a mission, against real time and against bare engine frames.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/GameHost.hpp"
#include "level/CommonObjectScript.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/SceneManager.hpp"
#include "platform/headless/HeadlessRunner.hpp"
#include "platform/headless/ScriptDriver.hpp"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kDays = 30;
constexpr int kFrames = kDays * 24 * 60;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double TimeFrames(int frames) {
    auto start = Clock::now();
    for (int i = 0; i < frames; ++i) platform::Engine::Frame(platform::ScriptDriver::kStep);
    return Seconds(Clock::now() - start);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR [MISSION]\n", argv[0]);
        return 2;
    }
    int mission = argc > 2 ? std::stoi(argv[2]) : 2;
    platform::Log::SetPrintLevel(platform::LogLevel::Error);
    auto profile = std::filesystem::temp_directory_path() / "cobblefield-level-bench";
    std::filesystem::remove_all(profile);
    Options options;
    options.assetsDir = argv[1];
    options.profileDir = profile;
    options.seed = 1;
    options.clock = 1800000000;
    platform::HeadlessRunner runner;
    GameHost::Boot(options);
    platform::ScriptDriver& driver = runner.Driver();
    driver.Step(1);
    std::string answer = driver.Execute("mission " + std::to_string(mission));
    driver.StepSeconds(2);
    if (!CommonObjectScript::Instance()) {
        std::fprintf(stderr, "the level did not start: %s\n", answer.c_str());
        return 1;
    }
    // A play runs its clock: no tutorial, no popup holding it, and enough days for the whole run.
    CommonObjectScript::isGuide = false;
    CommonObjectScript::Instance()->isOpennew = false;
    CommonObjectScript::maxTimeOfMission = kDays + 1;
    double level = TimeFrames(kFrames);
    int daysPlayed = kDays + 1 - static_cast<int>(CommonObjectScript::maxTimeOfMission);
    GameHost::Shutdown();

    // The bare engine in the same process: the same number of frames over an empty scene.
    platform::Engine::Initialize();
    double bare = TimeFrames(kFrames);
    platform::Engine::Shutdown();

    double gameSeconds = kFrames * platform::ScriptDriver::kStep;
    std::printf("level of mission %d, %d days (%d frames), rendering off\n", mission, daysPlayed, kFrames);
    std::printf("  wall time            %8.3f s   (%.2f us per frame)\n", level, level / kFrames * 1e6);
    std::printf("  faster than real     %8.0f x   (target: 2000 x)\n", gameSeconds / level);
    std::printf("  bare engine frames   %8.3f s   (%.2f us per frame), level / bare = %.1f\n", bare, bare / kFrames * 1e6,
                level / bare);
    return 0;
}
