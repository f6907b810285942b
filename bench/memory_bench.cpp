// Whether a level holds its memory steady, in two plays (Engine::Frame at 1/60 s and
// Engine::Render every frame, headless, with the headless sound device the tests use):
//  - factory: a busy factory, six machines at work and their queues kept full, 100,000 frames;
//  - places: a play toured place by place (store, town, farm, factory, a switch every 5 s), the
//    machines kept busy and the store's queues full, so that every switch builds a scene;
//    200,000 frames.
// The heap in use is read every 1,000 frames (the tour: once a round, in the same place). The
// caches (pictures, texts, sized copies) fill in the first tenth (the tour: the first 30 %); from
// then on the heap in use may move with what is shown (texts come and go with the numbers) but
// may not trend up. The verdict fits a straight line to the heap readings after the fill: a leak
// of 8 bytes a frame is a slope of 8 bytes a frame and 720,000 bytes over 90,000 frames, far
// above the tolerance.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Engine.hpp"
#include "platform/HeapUse.hpp"
#include "platform/headless/ScriptDriver.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "store/ShopCenterScript.hpp"

#include "BenchSupport.hpp"
#include "BusyFactory.hpp"
#include "BusyStore.hpp"

namespace {

constexpr int kReadings = 10;
constexpr int kHeapReadings = 100;
// Growth of the fitted line over the frames after the fill that still counts as none: 2.9 bytes a
// frame over 90,000 frames.
constexpr double kToleranceKiB = 256;

long HeapInUseKiB() {
    auto bytes = platform::HeapUse::BytesInUse();
    return bytes ? static_cast<long>(*bytes / 1024) : -1;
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
        const double frame = s.frame, heap = static_cast<double>(s.heap);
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

// What the player does in one of the measured plays: the set-up, then the taps before each frame.
class Workload {
public:
    virtual ~Workload() = default;
    virtual std::string Describe() const = 0;
    virtual void SetUp(bench::HeadlessGame& game) = 0;
    virtual void BeforeFrame(bench::HeadlessGame& game, int frame) = 0;
    /// The scenes the player has moved to so far.
    virtual int Switches() const { return 0; }
    virtual int DefaultFrames() const { return 100000; }
    /// The first frames, in which the caches fill; the verdict is on the frames after them.
    virtual int FillFrames(int frames) const { return frames / kReadings; }
    /// Frames between two readings of the heap after the fill: a tour is read at the same point
    /// of every round, so that what one scene holds and another does not is not read as growth.
    virtual int ReadingPeriod(int frames) const { return std::max(1, frames / kHeapReadings); }
};

class BusyFactory final : public Workload {
public:
    std::string Describe() const override { return "the factory of mission " + std::to_string(bench::kBusyMission) + " at work"; }
    void SetUp(bench::HeadlessGame& game) override { bench::OpenABusyFactory(game); }
    void BeforeFrame(bench::HeadlessGame&, int frame) override {
        if (frame % 60 == 0) bench::KeepTheFactoryBusy();
    }
};

class PlaceTour final : public Workload {
public:
    std::string Describe() const override {
        return "mission " + std::to_string(kMission) + " toured place by place (a switch every " + std::to_string(kFramesInAPlace / 60) +
               " s), machines and store kept busy";
    }
    void SetUp(bench::HeadlessGame& game) override { bench::OpenABusyFactory(game, kMission); }
    void BeforeFrame(bench::HeadlessGame& game, int frame) override {
        if (frame % 60 == 0) {
            bench::KeepTheFactoryBusy();
            KeepTheStoreBusy();
        }
        if (frame % kFramesInAPlace == 0) MoveOn(game);
    }
    int Switches() const override { return switches_; }
    int DefaultFrames() const override { return 200000; }
    // Pictures first shown late (a crop's last stage, a kind of customer) still load in the first
    // 60,000 frames of the tour.
    int FillFrames(int frames) const override { return frames * 3 / 10; }
    int ReadingPeriod(int) const override { return kFramesInAPlace * static_cast<int>(kPlaceButtons.size()); }

private:
    static constexpr int kMission = 21;  // every place and every town house open
    static constexpr int kFramesInAPlace = 5 * 60;
    static constexpr std::array kPlaceButtons{"CommonObject/Btn_Shop", "CommonObject/Btn_City", "CommonObject/Btn_Farm",
                                              "CommonObject/Btn_Factory"};

    static void KeepTheStoreBusy() {
        if (ShopCenterScript* shop = ShopCenterScript::Instance()) {
            bench::KeepTheQueuesFull(*shop);
            bench::TendTheStaff(*shop);
        }
    }
    void MoveOn(bench::HeadlessGame& game) {
        const char* button = kPlaceButtons[static_cast<size_t>(switches_) % kPlaceButtons.size()];
        if (auto error = game.Driver().Tap(button)) throw std::runtime_error(std::string("tapping ") + button + ": " + *error);
        ++switches_;
    }
    int switches_ = 0;
};

void PrintReadings(const std::vector<Sample>& samples) {
    const Sample& first = samples.front();
    bench::Table table({"frames played", "VmRSS KiB", "vs start", "vs previous", "heap in use KiB", "heap vs start"});
    for (size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        long previous = i ? samples[i - 1].rss : s.rss;
        table.Row({std::to_string(s.frame), std::to_string(s.rss), Signed(s.rss - first.rss), Signed(s.rss - previous),
                   s.heap >= 0 ? std::to_string(s.heap) : "n/a", s.heap >= 0 ? Signed(s.heap - first.heap) : "n/a"});
    }
    table.Print();
}

// Once filled, the caches still move (texts come and go with the numbers shown), so the verdict
// is on the trend of the heap in use, not on single readings.
void PrintVerdict(const std::vector<Sample>& settledHeap, int settledFrom, int frames, int switches, double seconds) {
    auto [low, high] =
        std::minmax_element(settledHeap.begin(), settledHeap.end(), [](const Sample& a, const Sample& b) { return a.heap < b.heap; });
    const double slope = SlopeBytesPerFrame(settledHeap);
    const int span = settledHeap.back().frame - settledHeap.front().frame;
    const double trendKiB = slope * span / 1024;
    std::printf(
        "heap in use after the first %d frames (%zu readings): %ld to %ld KiB (bound: %.1f MiB);"
        " fitted trend %+.2f bytes a frame, %+.0f KiB over %d frames\n",
        settledFrom, settledHeap.size(), low->heap, high->heap, static_cast<double>(high->heap) / 1024.0, slope, trendKiB, span);
    if (switches > 0) std::printf("%d scene switches; the trend is %+.1f bytes a switch\n", switches, slope * frames / switches);
    std::printf(
        "target: no growth once the caches have filled (trend within %+.0f KiB over the run, about %.1f bytes a frame): %s;"
        " the %d frames took %.2f s (%.3f ms a frame)\n\n",
        kToleranceKiB, kToleranceKiB * 1024 / span, trendKiB <= kToleranceKiB ? "met" : "NOT met", frames, seconds,
        seconds * 1000 / frames);
}

void Run(const bench::fs::path& assets, Workload& workload, int frames, int leakBytes) {
    std::vector<char> leak;  // grows by leakBytes a frame: shows that the verdict catches a leak
    const int every = frames / kReadings;
    const int heapEvery = workload.ReadingPeriod(frames);
    const int fill = workload.FillFrames(frames);
    bench::HeadlessGame game(assets);
    platform::SdlCanvas& canvas = game.Canvas();
    workload.SetUp(game);
    // Reaching the play steps frames without drawing them (as the fixture does), so its pictures
    // load on the first drawn frame: read once before it, and start counting after it.
    Sample arrived = Read(0);
    platform::Engine::Frame(platform::ScriptDriver::kStep);
    platform::Engine::Render(canvas);

    std::vector<Sample> samples{Read(0)};
    std::vector<Sample> settledHeap;  // every heapEvery frames once the caches have filled
    auto start = bench::Clock::now();
    for (int frame = 1; frame <= frames; ++frame) {
        workload.BeforeFrame(game, frame);
        platform::Engine::Frame(platform::ScriptDriver::kStep);
        platform::Engine::Render(canvas);
        if (leakBytes > 0) leak.resize(leak.size() + static_cast<std::size_t>(leakBytes));
        if (frame % every == 0) samples.push_back(Read(frame));
        if (frame % heapEvery == 0 && frame >= fill) settledHeap.push_back(Read(frame));
    }
    double seconds = bench::MsSince(start) / 1000;

    const Sample& first = samples.front();
    std::printf("memory_bench: %s for %d frames (Frame + Render each), readings every %d frames; %d products made\n",
                workload.Describe().c_str(), frames, every, bench::ProductsMade());
    std::printf("machine: %s (at the end)\n", bench::MachineLoad().c_str());
    std::printf("RSS on reaching the play: %ld KiB (%.1f MiB); after its first drawn frame (pictures loaded): %ld KiB (%.1f MiB), %s KiB\n",
                arrived.rss, static_cast<double>(arrived.rss) / 1024.0, first.rss, static_cast<double>(first.rss) / 1024.0,
                Signed(first.rss - arrived.rss).c_str());
    std::printf("peak (VmHWM) at the end: %ld KiB\n\n", bench::StatusKiB("VmHWM"));
    PrintReadings(samples);
    const Sample& last = samples.back();
    const Sample& settled = samples.size() > 1 ? samples[1] : first;
    std::printf(
        "\ngrowth over %d frames: RSS %s KiB (%s KiB of it in the first %d frames, %s KiB after), heap in use %s KiB"
        " (%s KiB after the first %d frames)\n",
        frames, Signed(last.rss - first.rss).c_str(), Signed(settled.rss - first.rss).c_str(), every,
        Signed(last.rss - settled.rss).c_str(), Signed(last.heap - first.heap).c_str(), Signed(last.heap - settled.heap).c_str(), every);
    PrintVerdict(settledHeap, fill, frames, workload.Switches(), seconds);
}

std::unique_ptr<Workload> MakeWorkload(const std::string& name) {
    if (name == "factory") return std::make_unique<BusyFactory>();
    if (name == "places") return std::make_unique<PlaceTour>();
    throw std::runtime_error("no play named \"" + name + "\" (factory, places or both)");
}

}  // namespace

int main(int argc, char** argv) {
    auto assets = bench::RequireAssets(argc, argv,
                                       "plays a busy factory (100,000 headless frames) and a tour of the places (200,000)"
                                       " and reports resident memory and the heap in use",
                                       " [factory|places|both [FRAMES [LEAK_BYTES_A_FRAME]]]");
    std::string which = argc > 2 ? argv[2] : "both";
    int frames = argc > 3 ? std::atoi(argv[3]) : 0;  // fewer than the readings: each play's own length
    int leakBytes = argc > 4 ? std::max(0, std::atoi(argv[4])) : 0;
    if (leakBytes > 0) std::printf("a leak of %d bytes a frame is added, to show that the verdict catches it\n", leakBytes);
    return bench::Guard("memory_bench", [&] {
        std::vector<std::unique_ptr<Workload>> plays;
        for (const std::string name : {"factory", "places"})
            if (which == "both" || which == name) plays.push_back(MakeWorkload(name));
        if (plays.empty()) MakeWorkload(which);  // names the choices
        for (auto& play : plays) Run(assets, *play, frames >= kReadings ? frames : play->DefaultFrames(), leakBytes);
        return 0;
    });
}
