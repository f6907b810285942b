// How fast a busy level runs headless with rendering off: a 30-day play (720 s of game time, 43,200
// frames at 1/60 s) of a mission whose factory has a machine on each of its six positions, every
// queue kept full, so products are made all along; against real time and against bare engine
// frames run in the same process.
#include <cstdio>
#include <string>

#include "platform/Engine.hpp"

#include "BenchSupport.hpp"
#include "BusyFactory.hpp"

namespace {
constexpr int kDays = 30;
constexpr int kFrames = kDays * 24 * 60;
constexpr double kTargetTimes = 5000;

double TimeFrames(int frames, bool busy) {
    auto start = bench::Clock::now();
    for (int i = 0; i < frames; ++i) {
        // The player refills the queues about once a second.
        if (busy && i % 60 == 0) bench::KeepTheFactoryBusy();
        platform::Engine::Frame(platform::ScriptDriver::kStep);
    }
    return bench::MsSince(start) / 1000;
}
}  // namespace

int main(int argc, char** argv) {
    auto assets = bench::RequireAssets(argc, argv, "plays 30 busy days of a level headless, rendering off, against real time");
    return bench::Guard("level_bench", [&] {
        double level = 0;
        int made = 0;
        {
            bench::HeadlessGame game(assets);
            bench::OpenABusyFactory(game);
            int before = bench::ProductsMade();
            level = TimeFrames(kFrames, true);
            made = bench::ProductsMade() - before;
        }
        // The bare engine in the same process: the same number of frames over an empty scene.
        platform::Engine::Initialize();
        double bare = TimeFrames(kFrames, false);
        platform::Engine::Shutdown();

        double gameSeconds = kFrames * platform::ScriptDriver::kStep;
        double times = gameSeconds / level;
        std::printf("level of mission %d, %d days (%d frames), rendering off: six machines at work, %d products made; %s\n",
                    bench::kBusyMission, kDays, kFrames, made, bench::MachineLoad().c_str());
        std::printf("  (the store and its sales are not on this branch yet: nothing is sold in this play)\n");
        std::printf("  wall time            %8.3f s   (%.2f us per frame)\n", level, level / kFrames * 1e6);
        std::printf("  faster than real     %8.0f x   (target: at least %.0f x): %s\n", times, kTargetTimes,
                    times >= kTargetTimes ? "met" : "NOT met");
        std::printf("  bare engine frames   %8.3f s   (%.2f us per frame), level / bare = %.1f\n", bare, bare / kFrames * 1e6,
                    level / bare);
        return 0;
    });
}
