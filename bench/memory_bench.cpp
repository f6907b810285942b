// Whether a level holds its memory steady: a busy factory (six machines at work, queues kept full)
// played for 100,000 frames (Engine::Frame at 1/60 s and Engine::Render every frame, headless),
// with a reading every 10,000 frames and the heap in use read every 1,000. The caches (pictures,
// texts, sized copies) fill in the first tenth; from then on the heap in use may move with what is
// shown (texts come and go with the numbers) but may not trend up. The verdict fits a straight line
// to the heap readings after the fill: a leak of 8 bytes a frame is a slope of 8 bytes a frame and
// 720,000 bytes over the 90,000 frames, far above the tolerance.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.hpp"
#include "platform/headless/ScriptDriver.hpp"
#include "platform/sdl/SdlCanvas.hpp"

#include "BenchSupport.hpp"
#include "BusyFactory.hpp"
#include "CountingAudio.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int kDefaultFrames = 100000;
constexpr int kReadings = 10;
constexpr int kHeapReadings = 100;
// Growth of the fitted line over the frames after the fill that still counts as none: 2.9 bytes a
// frame over 90,000 frames.
constexpr double kToleranceKiB = 256;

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

// Least-squares slope of the heap in use (KiB) over the frame number, in bytes a frame.
double SlopeBytesPerFrame(const std::vector<Sample>& samples) {
    double n = static_cast<double>(samples.size()), sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Sample& s : samples) {
        // Frames and KiB of a bench run are far below 2^53: exact as doubles.
        const auto frame = static_cast<double>(s.frame), heap = static_cast<double>(s.heap);
        sx += frame;
        sy += heap;
        sxx += frame * frame;
        sxy += frame * heap;
    }
    double denominator = n * sxx - sx * sx;
    return denominator > 0 ? (n * sxy - sx * sy) / denominator * 1024 : 0.0;
}

std::string Signed(long kib) {
    char text[32];
    std::snprintf(text, sizeof text, "%+ld", kib);
    return text;
}

int Run(const bench::fs::path& assets, int frames, int leakBytes) {
    std::vector<char> leak;  // grows by leakBytes a frame: shows that the verdict catches a leak
    const int every = frames / kReadings;
    const int heapEvery = std::max(1, frames / kHeapReadings);
    // The headless sound device keeps the name of every sound played, for the tests; a long run
    // counts them instead, so that what is measured is the game's memory.
    auto counting = std::make_unique<bench::CountingAudio>();
    const bench::CountingAudio& audio = *counting;
    bench::HeadlessGame game(assets, std::move(counting));
    platform::SdlCanvas& canvas = game.Canvas();
    bench::OpenABusyFactory(game);
    // Reaching the factory steps frames without drawing them (as the fixture does), so its
    // pictures load on the first drawn frame: read once before it, and start counting after it.
    Sample arrived = Read(0);
    platform::Engine::Frame(platform::ScriptDriver::kStep);
    platform::Engine::Render(canvas);

    std::vector<Sample> samples{Read(0)};
    std::vector<Sample> settledHeap;  // every heapEvery frames once the caches have filled
    auto start = bench::Clock::now();
    for (int frame = 1; frame <= frames; ++frame) {
        if (frame % 60 == 0) bench::KeepTheFactoryBusy();
        platform::Engine::Frame(platform::ScriptDriver::kStep);
        platform::Engine::Render(canvas);
        if (leakBytes > 0) leak.resize(leak.size() + static_cast<std::size_t>(leakBytes));
        if (frame % every == 0) samples.push_back(Read(frame));
        if (frame % heapEvery == 0 && frame >= every) settledHeap.push_back(Read(frame));
    }
    double seconds = bench::MsSince(start) / 1000;

    const Sample& first = samples.front();
    std::printf(
        "memory_bench: the factory of mission %d at work for %d frames (Frame + Render each), readings every %d frames;"
        " %d products made\n",
        bench::kBusyMission, frames, every, bench::ProductsMade());
    std::printf("machine: %s (at the end)\n", bench::MachineLoad().c_str());
    std::printf("sounds played: %ld one-shots (counted, not kept), %zu voices at the end\n", audio.OneShots(), audio.Voices());
    std::printf(
        "RSS on reaching the factory: %ld KiB (%.1f MiB); after its first drawn frame (pictures loaded): %ld KiB (%.1f MiB), %s KiB\n",
        arrived.rss, static_cast<double>(arrived.rss) / 1024.0, first.rss, static_cast<double>(first.rss) / 1024.0,
        Signed(first.rss - arrived.rss).c_str());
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
    std::printf(
        "\ngrowth over %d frames: RSS %s KiB (%s KiB of it in the first %d frames, %s KiB after), heap in use %s KiB"
        " (%s KiB after the first %d frames)\n",
        frames, Signed(last.rss - first.rss).c_str(), Signed(settled.rss - first.rss).c_str(), every,
        Signed(last.rss - settled.rss).c_str(), Signed(last.heap - first.heap).c_str(), Signed(last.heap - settled.heap).c_str(), every);
    // Once filled, the caches still move (texts come and go with the numbers shown), so the verdict
    // is on the trend of the heap in use, not on single readings.
    auto [low, high] =
        std::minmax_element(settledHeap.begin(), settledHeap.end(), [](const Sample& a, const Sample& b) { return a.heap < b.heap; });
    const double slope = SlopeBytesPerFrame(settledHeap);
    const int span = settledHeap.back().frame - settledHeap.front().frame;
    const double trendKiB = slope * span / 1024;
    std::printf(
        "heap in use after the first %d frames (%zu readings, every %d frames): %ld to %ld KiB (bound: %.1f MiB);"
        " fitted trend %+.2f bytes a frame, %+.0f KiB over %d frames\n",
        every, settledHeap.size(), heapEvery, low->heap, high->heap, static_cast<double>(high->heap) / 1024.0, slope, trendKiB, span);
    std::printf(
        "target: no growth once the caches have filled (trend within %+.0f KiB over the run, about %.1f bytes a frame): %s;"
        " the %d frames took %.2f s (%.3f ms a frame)\n",
        kToleranceKiB, kToleranceKiB * 1024 / span, trendKiB <= kToleranceKiB ? "met" : "NOT met", frames, seconds,
        seconds * 1000 / frames);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto assets = bench::RequireAssets(argc, argv, "plays a busy factory for 100,000 headless frames and reports resident memory",
                                       " [FRAMES [LEAK_BYTES_A_FRAME]]");
    int frames = argc > 2 ? std::atoi(argv[2]) : kDefaultFrames;
    if (frames < kReadings) frames = kDefaultFrames;
    int leakBytes = argc > 3 ? std::max(0, std::atoi(argv[3])) : 0;
    if (leakBytes > 0) std::printf("a leak of %d bytes a frame is added, to show that the verdict catches it\n", leakBytes);
    return bench::Guard("memory_bench", [&] { return Run(assets, frames, leakBytes); });
}
