// How fast a busy level runs headless with rendering off: a whole play of mission 6, from its
// start to the end of its days, with a machine on each of the factory's six positions and every
// queue kept full, and the store's three counters serving a full queue each; the store sells what
// the machines make (nothing is put on the shelves by the benchmark). When every target is met
// the player declines the early finish, by tapping, and plays on. Game time simulated (the sum of
// the frames' game time: none passes while the question is open) against the wall time, and
// against bare engine frames run in the same process.
#include <cstdio>
#include <string>
#include <vector>

#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/Engine.hpp"

#include "BenchSupport.hpp"
#include "BusyFactory.hpp"
#include "BusyStore.hpp"

namespace {
constexpr int kMission = 6;  // starts in the store with three staff, who may fall sick
constexpr int kPlays = 5;
constexpr double kTargetTimes = 5000;

double BareFrames(int frames) {
    platform::Engine::Initialize();
    auto start = bench::Clock::now();
    for (int i = 0; i < frames; ++i) platform::Engine::Frame(platform::ScriptDriver::kStep);
    double seconds = bench::MsSince(start) / 1000;
    platform::Engine::Shutdown();
    return seconds;
}

// One play in a freshly booted game.
bench::Play OnePlay(const bench::fs::path& assets, int& days) {
    bench::HeadlessGame game(assets);
    bench::OpenABusyFactory(game, kMission);
    ShopCenterScript& shop = bench::StaffedStore();
    // The busy factory is set up for an endless play; this one lasts the mission's days.
    days = missionState.records.targetCommon.maxTime;
    levelState.maxTimeOfMission = static_cast<float>(days);
    // The player refills the machines' queues, lets customers in and tends the staff.
    bench::Play play = bench::PlayToTheEnd(game, [&shop] {
        bench::KeepTheFactoryBusy();
        bench::KeepTheQueuesFull(shop);
        bench::TendTheStaff(shop);
    });
    if (!play.ended) throw std::runtime_error("the play did not end with its last day");
    return play;
}
}  // namespace

int main(int argc, char** argv) {
    auto assets = bench::RequireAssets(argc, argv, "plays a whole busy mission headless, rendering off, against real time");
    return bench::Guard("level_bench", [&] {
        int days = 0;
        std::vector<bench::Play> plays;
        for (int round = 0; round < kPlays; ++round) plays.push_back(OnePlay(assets, days));
        double bare = BareFrames(plays.front().frames);

        std::printf("mission %d played to its end %d times, each in a fresh game: %d days, rendering off; %s\n", kMission, kPlays, days,
                    bench::MachineLoad().c_str());
        std::printf("six machines at work, three counters serving; the early finish declined when offered\n\n");
        bench::Table table({"play", "frames", "game s", "wall s", "us a frame", "made", "sold", "declined", "x real time"});
        std::vector<double> speeds;
        for (size_t i = 0; i < plays.size(); ++i) {
            const bench::Play& play = plays[i];
            speeds.push_back(play.gameSeconds / play.seconds);
            table.Row({std::to_string(i + 1), std::to_string(play.frames), bench::Fixed(play.gameSeconds, 1), bench::Fixed(play.seconds),
                       bench::Fixed(play.seconds / play.frames * 1e6, 2), std::to_string(play.made), std::to_string(play.sold),
                       std::to_string(play.declined), bench::Fixed(speeds.back(), 0)});
        }
        table.Print();
        double median = bench::Median(speeds);
        std::printf("\nmedian %.0f x real time (target: at least %.0f x): %s\n", median, kTargetTimes,
                    median >= kTargetTimes ? "met" : "NOT met");
        std::printf("bare engine frames: %.2f us a frame (%d frames over an empty scene in the same process)\n",
                    bare / plays.front().frames * 1e6, plays.front().frames);
        return 0;
    });
}
