// The cost of one frame of the town and of the village survey: the town map of mission 21 (every
// house open) with a running research timer, then with the lottery wheel turning; the village with
// houses talking in turn and revealed products in their speech frames. Each frame is Engine::Frame
// at 1/60 s plus Engine::Render on the headless software canvas, as played (what changed is
// redrawn) and drawn whole (every pixel of every frame); the median and the tail are set against
// the 60 Hz budget (target: a median under 3 ms).

#include <cstdio>
#include <string>
#include <vector>

#include "mission/MissionState.hpp"
#include "platform/Engine.hpp"
#include "platform/Node.hpp"
#include "platform/WholeFrames.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "profile/ProfileState.hpp"
#include "town/VillageResearchController.hpp"

#include "BenchSupport.hpp"

namespace {

constexpr int kMission = 21;
constexpr int kWarmUpFrames = 120;
constexpr int kFrames = 600;
constexpr double kTargetMs = 3.0;

void Tap(bench::HeadlessGame& game, const std::string& path) {
    if (auto error = game.Driver().Tap(path)) throw std::runtime_error("tapping " + path + ": " + *error);
}

// Mission 21's town with a technology research running.
void EnterTheTown(bench::HeadlessGame& game) {
    game.StartMission(kMission);
    Tap(game, "CommonObject/Btn_City");
    if (!game.WaitForScene("Town")) throw std::runtime_error("the town did not load");
    Tap(game, "UI Root/Town/Houses/House5");
    game.Driver().StepSeconds(0.5f);
    Tap(game, "UI Root/Town/Popups/PopupTechnology/Main/Details/Upgrade");
    game.Driver().StepSeconds(1.5f);
}

// The wheel turns for 5 s: the frames are timed while it does.
void SpinTheWheel(bench::HeadlessGame& game) {
    profileState.player.diamond = 100;
    Tap(game, "UI Root/Town/Houses/House4");
    game.Driver().StepSeconds(0.5f);
    Tap(game, "UI Root/Town/Popups/PopupLottery/Main/Spin");
}

// The village with eight houses queued: one talks, the others wait, finished ones show products.
void WalkTheVillage(bench::HeadlessGame& game) {
    missionState.records.townDataMission.itemsInShop = {7, 9, 12};
    VillageResearchController::ResetVillage();
    platform::SceneManager::LoadScene("VilageResearch");
    if (!game.WaitForScene("VilageResearch")) throw std::runtime_error("the village did not load");
    for (int house = 0; house < VillageResearchController::kHouses; ++house)
        Tap(game, "UI Root/Village/Houses/House" + std::to_string(house));
    game.Driver().StepSeconds(9);
}

}  // namespace

int main(int argc, char** argv) {
    auto assets = bench::RequireAssets(argc, argv, "Frame time of the town and the village survey, against the 60 Hz budget.");
    return bench::Guard(argv[0], [&] {
        bench::HeadlessGame game(assets);
        // Whole frames on a canvas of their own, so the game's canvas keeps the frame its redraws start from.
        auto wholeCanvas = platform::SdlCanvas::CreateOffscreen();
        platform::WholeFrames whole(*wholeCanvas);
        EnterTheTown(game);
        bench::TimeFrames(game.Canvas(), kWarmUpFrames);
        auto town = bench::Summarise(bench::TimeFrames(game.Canvas(), kFrames));
        auto townWhole = bench::Summarise(bench::TimeFrames(whole, kFrames));
        SpinTheWheel(game);
        auto wheel = bench::Summarise(bench::TimeFrames(game.Canvas(), 280));  // the 5 s spin, less the warm-up
        WalkTheVillage(game);
        bench::TimeFrames(game.Canvas(), kWarmUpFrames);
        auto village = bench::Summarise(bench::TimeFrames(game.Canvas(), kFrames));
        auto villageWhole = bench::Summarise(bench::TimeFrames(whole, kFrames));
        std::printf("town of mission %d (six houses, a research timer), %s\n", kMission, bench::MachineLoad().c_str());
        std::printf(
            "%d frames each of Engine::Frame(1/60 s) + Engine::Render on the offscreen software canvas, after %d to warm up;\n"
            "'as played' redraws what changed, 'drawn whole' redraws every pixel of every frame\n\n",
            kFrames, kWarmUpFrames);
        bench::Table table({"screen", "median ms", "p95 ms", "max ms", "median/16.67 ms", "median/3 ms target"});
        auto row = [&](const char* what, const bench::Summary& frames) {
            table.Row({what, bench::Fixed(frames.median), bench::Fixed(frames.p95), bench::Fixed(frames.max),
                       bench::Fixed(frames.median / bench::kFrameBudgetMs * 100, 1) + " %",
                       bench::Fixed(frames.median / kTargetMs, 2) + " x"});
        };
        row("town map, a research running, as played", town);
        row("town map, a research running, drawn whole", townWhole);
        row("lottery wheel turning, as played", wheel);
        row("village, houses talking, as played", village);
        row("village, houses talking, drawn whole", villageWhole);
        table.Print();
        auto verdict = [](const bench::Summary& frames) { return frames.median < kTargetMs ? "met" : "NOT met"; };
        std::printf("\ntarget: median under %.1f ms: town %s (drawn whole %s), village %s (drawn whole %s)\n", kTargetMs, verdict(town),
                    verdict(townWhole), verdict(village), verdict(villageWhole));
        return 0;
    });
}
