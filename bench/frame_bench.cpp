// The cost of one frame (Engine::Frame at 1/60 s, then Engine::Render on the headless software
// canvas) on the title screen and on the mission map, against the 60 Hz budget and against a bare
// frame that only clears the same canvas.

#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.hpp"
#include "platform/Engine.hpp"
#include "platform/headless/ScriptDriver.hpp"
#include "platform/sdl/SdlCanvas.hpp"

namespace {

constexpr int kFrames = 600;
constexpr double kTargetMs = 2.0;

std::vector<double> TimeGameFrames(platform::SdlCanvas& canvas) {
    std::vector<double> times;
    times.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        auto start = bench::Clock::now();
        platform::Engine::Frame(platform::ScriptDriver::kStep);
        platform::Engine::Render(canvas);
        times.push_back(bench::MsSince(start));
    }
    return times;
}

// What Engine::Render costs with nothing to draw: the clear and the end of the frame. Headless
// has no present (the software renderer draws straight into its surface), so this is the floor.
std::vector<double> TimeBareFrames(platform::SdlCanvas& canvas) {
    std::vector<double> times;
    times.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        auto start = bench::Clock::now();
        canvas.BeginFrame({0.08f, 0.1f, 0.14f, 1});
        canvas.EndFrame();
        times.push_back(bench::MsSince(start));
    }
    return times;
}

void AddRow(bench::Table& table, const std::string& name, const bench::Summary& s, const bench::Summary& bare) {
    table.Row({name, bench::Fixed(s.median), bench::Fixed(s.p95), bench::Fixed(s.max), bench::Fixed(s.mean),
               bench::Fixed(s.median / bench::kFrameBudgetMs * 100, 1) + " %",
               bare.median > 0 ? bench::Fixed(s.median / bare.median, 1) + " x" : "-"});
}

const char* Verdict(const bench::Summary& s) { return s.median < kTargetMs ? "met" : "NOT met"; }

int Run(const bench::fs::path& assets) {
    bench::HeadlessGame game(assets);
    platform::SdlCanvas& canvas = game.Canvas();

    game.GoToMenu();
    std::vector<double> menu = TimeGameFrames(canvas);
    game.GoToMission();
    std::vector<double> mission = TimeGameFrames(canvas);
    std::vector<double> bare = TimeBareFrames(canvas);

    bench::Summary menuStats = bench::Summarise(menu), missionStats = bench::Summarise(mission), bareStats = bench::Summarise(bare);
    std::printf("frame_bench: %d frames each of Engine::Frame(1/60 s) + Engine::Render, headless software canvas 1280x720\n\n", kFrames);
    bench::Table table({"screen", "median ms", "p95 ms", "max ms", "mean ms", "median/16.67ms", "median/bare"});
    AddRow(table, "Menu (title unlocked)", menuStats, bareStats);
    AddRow(table, "Mission (map)", missionStats, bareStats);
    AddRow(table, "bare (clear only)", bareStats, bareStats);
    table.Print();
    std::printf("\ntarget: median under %.1f ms (1/8 of a 60 Hz frame): Menu %s, Mission %s\n", kTargetMs, Verdict(menuStats),
                Verdict(missionStats));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto assets = bench::RequireAssets(argc, argv, "times 600 headless frames each on the title screen and the mission map");
    return bench::Guard("frame_bench", [&] { return Run(assets); });
}
