// The cost of one frame of a full farm: all 22 cells open, each with a crop or herd growing (the
// pens and ponds at level 4, so four animals stand in each), and the item frame open over one of
// them. Each frame is Engine::Frame at 1/60 s plus Engine::Render on the headless software canvas;
// the median and the tail are set against the 60 Hz budget (target: a median under 3 ms). Then the
// first mission is played for its ten days with the farm at work (both plots planted and harvested
// over and over), frames only, against real time (target: at least 2,000 times faster).

#include <cstdio>
#include <string>
#include <vector>

#include "farm/FarmCenterScript.hpp"
#include "farm/PlantControlScript.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/Engine.hpp"
#include "platform/Node.hpp"
#include "platform/sdl/SdlCanvas.hpp"

#include "BenchSupport.hpp"
#include "FullFarm.hpp"

namespace {

constexpr int kMission = 3;
constexpr int kWarmUpFrames = 120;
constexpr int kFrames = 600;
constexpr double kTargetMs = 3.0;
constexpr double kTargetSpeed = 2000;
constexpr int kPlayDays = 10;

void OpenMission(bench::HeadlessGame& game, int mission) {
    game.StartMission(mission);
    levelState.isGuide = false;
    game.Driver().Step(2);
    if (!FarmCenterScript::Instance() || !PlantControlScript::Instance()) throw std::runtime_error("the farm was not set up");
}

// Every cell open and growing, half way, at the groups' top level; the view draws them all.
void FillTheFarm(bench::HeadlessGame& game) {
    OpenMission(game, kMission);
    bench::RaiseTheFields();
    game.Driver().Step(2);
    bench::PlantEveryCell(*FarmCenterScript::Instance());
    game.Driver().Step(2);
    if (auto error = game.Driver().Tap("UI Root/Farm/PanelPlant/Cell5")) throw std::runtime_error("tapping a plot: " + *error);
    game.Driver().StepSeconds(0.5f);
}

// Mission 1 for its ten days: whenever a plot is empty it is planted, whenever ripe harvested.
double PlayTheFirstMission(bench::HeadlessGame& game, int& harvests) {
    OpenMission(game, 1);
    FarmCenterScript& farm = *FarmCenterScript::Instance();
    const int frames = kPlayDays * 24 * 60;
    auto start = bench::Clock::now();
    for (int frame = 0; frame < frames && !levelState.isEndGame; ++frame) {
        for (int cell = 0; cell < 2; ++cell) {
            Breed& breed = farm.listDatas[static_cast<size_t>(cell)];
            if (breed.IsEmpty())
                farm.Plant(cell, 1);
            else if (breed.IsRipe())
                harvests += farm.Harvest(cell) > 0;
        }
        platform::Engine::Frame(platform::ScriptDriver::kStep);
    }
    return bench::MsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
    auto assets = bench::RequireAssets(argc, argv, "Frame time of a full farm against the 60 Hz budget, and mission 1's speed headless.");
    return bench::Guard(argv[0], [&] {
        bench::HeadlessGame game(assets);
        FillTheFarm(game);
        bench::TimeFrames(game.Canvas(), kWarmUpFrames);
        auto full = bench::Summarise(bench::TimeFrames(game.Canvas(), kFrames));
        int animals = 0;
        for (int k = 0; k < 4; ++k) animals += static_cast<int>(platform::Node::FindAllByName("animal" + std::to_string(k)).size());
        std::printf("farm of mission %d: 22 cells growing, %d animals in the pens and ponds, the item frame open, %s\n", kMission, animals,
                    bench::MachineLoad().c_str());
        std::printf("%d frames of Engine::Frame(1/60 s) + Engine::Render on the offscreen software canvas, after %d to warm up\n\n",
                    kFrames, kWarmUpFrames);
        bench::Table table({"screen", "median ms", "p95 ms", "max ms", "median/16.67 ms", "median/3 ms target"});
        table.Row({std::string("22 cells growing"), bench::Fixed(full.median), bench::Fixed(full.p95), bench::Fixed(full.max),
                   bench::Fixed(full.median / bench::kFrameBudgetMs * 100, 1) + " %", bench::Fixed(full.median / kTargetMs, 2) + " x"});
        table.Print();
        std::printf("\ntarget: median under %.1f ms: %s\n", kTargetMs, full.median < kTargetMs ? "met" : "NOT met");

        int harvests = 0;
        double ms = PlayTheFirstMission(game, harvests);
        double played = kPlayDays * 24.0 * 1000.0;
        std::printf("\nmission 1, %d days (%.0f s of game time) with the farm at work, frames only: %.0f ms, %d harvests\n", kPlayDays,
                    played / 1000, ms, harvests);
        std::printf("%.0f times faster than real time (target at least %.0f): %s\n", played / ms, kTargetSpeed,
                    played / ms >= kTargetSpeed ? "met" : "NOT met");
        return 0;
    });
}
