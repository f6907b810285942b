// The cost of one frame of a busy store: three staffed counters with full queues of five, every
// shelf stocked, staff serving and customers paying; then the rest of the mission played to its
// end headless with the store busy (the early finish declined when offered). Each frame is
// Engine::Frame at 1/60 s plus Engine::Render on the headless software canvas, as played (what
// changed is redrawn) and drawn whole (every pixel of every frame), set against the 60 Hz budget
// (target: a median under 3 ms); the game time simulated is set against the wall time (target:
// above 2,000 times).

#include <cstdio>
#include <string>
#include <vector>

#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "platform/Engine.hpp"
#include "platform/Node.hpp"
#include "platform/WholeFrames.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "store/ShopCenterScript.hpp"

#include "BenchSupport.hpp"
#include "BusyStore.hpp"

namespace {

constexpr int kMission = 6;  // starts in the store with three staff
constexpr int kWarmUpFrames = 120;
constexpr int kFrames = 600;
constexpr double kTargetMs = 3.0;
constexpr double kTargetSpeed = 2000;

ShopCenterScript& OpenTheStore(bench::HeadlessGame& game) {
    game.StartMission(kMission);
    ShopCenterScript& shop = bench::StaffedStore();
    shop.isCanSick = false;
    return shop;
}

// Plenty on every shelf and every queue full, again and again as customers are served.
void KeepBusy(ShopCenterScript& shop) {
    levelState.arrayProducts.fill(50);
    bench::KeepTheQueuesFull(shop);
}

std::vector<double> TimeFrames(platform::Canvas& canvas, ShopCenterScript& shop, int frames) {
    return bench::TimeFrames(canvas, frames, [&shop](int) { KeepBusy(shop); });
}

}  // namespace

int main(int argc, char** argv) {
    auto assets =
        bench::RequireAssets(argc, argv, "Frame time of a busy store against the 60 Hz budget, and a mission simulated headless.");
    return bench::Guard(argv[0], [&] {
        bench::HeadlessGame game(assets);
        ShopCenterScript& shop = OpenTheStore(game);
        // Whole frames on a canvas of their own, so the game's canvas keeps the frame its redraws start from.
        auto wholeCanvas = platform::SdlCanvas::CreateOffscreen();
        platform::WholeFrames whole(*wholeCanvas);
        TimeFrames(game.Canvas(), shop, kWarmUpFrames);
        auto busy = bench::Summarise(TimeFrames(game.Canvas(), shop, kFrames));
        auto busyWhole = bench::Summarise(TimeFrames(whole, shop, kFrames));
        int queued = shop.QueueLength(0) + shop.QueueLength(1) + shop.QueueLength(2);
        // The rest of the mission with the store busy, no drawing, as a headless run of a script.
        bench::Play play = bench::PlayToTheEnd(game, [&shop] { KeepBusy(shop); });
        if (!play.ended) throw std::runtime_error("the play did not end with its last day");
        double speed = play.gameSeconds / play.seconds;
        std::printf("store of mission %d: 3 staffed counters, %d customers queued, 16 shelves stocked, %s\n", kMission, queued,
                    bench::MachineLoad().c_str());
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
        row("busy store, as played", busy);
        row("busy store, drawn whole", busyWhole);
        table.Print();
        std::printf(
            "\nthe rest of the mission headless, store busy: %.1f s of game time in %.3f s, %.0f x real time, %d products sold,"
            " early finish declined %d times (target above %.0f x)\n",
            play.gameSeconds, play.seconds, speed, play.sold, play.declined, kTargetSpeed);
        std::printf("target: median under %.1f ms: %s as played, %s drawn whole; simulation above %.0f x: %s\n", kTargetMs,
                    busy.median < kTargetMs ? "met" : "NOT met", busyWhole.median < kTargetMs ? "met" : "NOT met", kTargetSpeed,
                    speed > kTargetSpeed ? "met" : "NOT met");
        return 0;
    });
}
