// Whether a level holds its memory steady: a busy factory (six machines at work, queues kept full)
// played for 100,000 frames (Engine::Frame at 1/60 s and Engine::Render every frame, headless),
// with a reading every 10,000 frames. The caches (pictures, texts, sized copies) fill in the first
// reading's span; from then on nothing may grow.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSupport.hpp"
#include "BusyFactory.hpp"
#include "platform/Engine.hpp"
#include "platform/headless/ScriptDriver.hpp"
#include "platform/sdl/SdlCanvas.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int kDefaultFrames = 100000;
constexpr int kReadings = 10;

// The bytes the allocator has handed out and not had back: unlike RSS, it does not move when the
// allocator keeps or returns free pages, so it tells a leak from allocator noise.
long HeapInUseKiB() {
#if defined(__GLIBC__)
    struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
#else
    return -1;
#endif
}

struct Sample {
    int frame;
    long rss;
    long heap;
};

Sample Read(int frame) { return {frame, bench::StatusKiB("VmRSS"), HeapInUseKiB()}; }

std::string Signed(long kib) {
    char text[32];
    std::snprintf(text, sizeof text, "%+ld", kib);
    return text;
}

int Run(const bench::fs::path& assets, int frames) {
    const int every = frames / kReadings;
    bench::HeadlessGame game(assets);
    platform::SdlCanvas& canvas = game.Canvas();
    bench::OpenABusyFactory(game);
    // Reaching the factory steps frames without drawing them (as the fixture does), so its
    // pictures load on the first drawn frame: read once before it, and start counting after it.
    Sample arrived = Read(0);
    platform::Engine::Frame(platform::ScriptDriver::kStep);
    platform::Engine::Render(canvas);

    std::vector<Sample> samples{Read(0)};
    auto start = bench::Clock::now();
    for (int frame = 1; frame <= frames; ++frame) {
        if (frame % 60 == 0) bench::KeepTheFactoryBusy();
        platform::Engine::Frame(platform::ScriptDriver::kStep);
        platform::Engine::Render(canvas);
        if (frame % every == 0) samples.push_back(Read(frame));
    }
    double seconds = bench::MsSince(start) / 1000;

    const Sample& first = samples.front();
    std::printf("memory_bench: the factory of mission %d at work for %d frames (Frame + Render each), readings every %d frames;"
                " %d products made\n", bench::kBusyMission, frames, every, bench::ProductsMade());
    std::printf("machine: %s (at the end)\n", bench::MachineLoad().c_str());
    std::printf("RSS on reaching the factory: %ld KiB (%.1f MiB); after its first drawn frame (pictures loaded): %ld KiB (%.1f MiB), %s KiB\n",
                arrived.rss, arrived.rss / 1024.0, first.rss, first.rss / 1024.0, Signed(first.rss - arrived.rss).c_str());
    std::printf("peak (VmHWM) at the end: %ld KiB\n\n", bench::StatusKiB("VmHWM"));
    bench::Table table({"frames played", "VmRSS KiB", "vs start", "vs previous", "heap in use KiB", "heap vs start"});
    for (size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        long previous = i ? samples[i - 1].rss : s.rss;
        table.Row({std::to_string(s.frame), std::to_string(s.rss), Signed(s.rss - first.rss), Signed(s.rss - previous),
                   s.heap >= 0 ? std::to_string(s.heap) : "n/a", s.heap >= 0 ? Signed(s.heap - first.heap) : "n/a"});
    }
    table.Print();

    const Sample& last = samples.back();
    const Sample& settled = samples.size() > 1 ? samples[1] : first;
    std::printf("\ngrowth over %d frames: RSS %s KiB (%s KiB of it in the first %d frames, %s KiB after), heap in use %s KiB"
                " (%s KiB after the first %d frames)\n",
                frames, Signed(last.rss - first.rss).c_str(), Signed(settled.rss - first.rss).c_str(), every,
                Signed(last.rss - settled.rss).c_str(), Signed(last.heap - first.heap).c_str(), Signed(last.heap - settled.heap).c_str(), every);
    // Once filled, the caches still move (texts come and go with the numbers shown): a level that
    // holds its memory reaches no new high in the second half of the play after them.
    auto highest = [&](size_t from, size_t to, long Sample::*field) {
        long top = 0;
        for (size_t i = from; i < to && i < samples.size(); ++i) top = std::max(top, samples[i].*field);
        return top;
    };
    size_t half = (samples.size() + 1) / 2;
    long firstRss = highest(1, half, &Sample::rss), secondRss = highest(half, samples.size(), &Sample::rss);
    long firstHeap = highest(1, half, &Sample::heap), secondHeap = highest(half, samples.size(), &Sample::heap);
    std::printf("highest after the first %d frames: RSS %ld KiB up to frame %d, %ld KiB after; heap in use %ld KiB, then %ld KiB\n", every,
                firstRss, samples[half - 1].frame, secondRss, firstHeap, secondHeap);
    std::printf("target: no growth once the caches have filled (no new high in the second half): %s; the %d frames took %.2f s"
                " (%.3f ms a frame)\n",
                secondRss <= firstRss && secondHeap <= firstHeap ? "met" : "NOT met (see the table)", frames, seconds, seconds * 1000 / frames);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto assets = bench::RequireAssets(argc, argv, "plays a busy factory for 100,000 headless frames and reports resident memory",
                                       " [FRAMES]");
    int frames = argc > 2 ? std::atoi(argv[2]) : kDefaultFrames;
    if (frames < kReadings) frames = kDefaultFrames;
    return bench::Guard("memory_bench", [&] { return Run(assets, frames); });
}
