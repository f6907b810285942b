// The cost of one frame (Engine::Frame at 1/60 s, then Engine::Render on the headless software
// canvas) on the title screen and on the mission map, against the 60 Hz budget and against a bare
// frame that only clears the same canvas.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Canvas.hpp"
#include "platform/Engine.hpp"
#include "platform/headless/ScriptDriver.hpp"
#include "platform/sdl/SdlCanvas.hpp"

#include "BenchSupport.hpp"

namespace {

constexpr int kFrames = 600;
constexpr double kTargetMs = 1.0;
constexpr size_t kTopDraws = 8;

constexpr platform::Rect kScreen{-640, -360, 640, 360};

// The screen box of a box of the given size placed like SdlCanvas places it.
platform::Rect Bounds(const platform::Affine& world, platform::Vec2 size, platform::Vec2 pivot) {
    platform::Rect box{1e9f, 1e9f, -1e9f, -1e9f};
    for (float u : {0.0f, 1.0f}) {
        for (float v : {0.0f, 1.0f}) {
            platform::Vec2 p = world.Apply({(u - pivot.x) * size.x, (v - pivot.y) * size.y});
            box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x), std::max(box.top, p.y)};
        }
    }
    return box;
}

bool Hidden(const platform::Rect& box, const platform::Rect* clip) {
    platform::Rect seen = box.Intersect(kScreen);
    if (clip) seen = seen.Intersect(*clip);
    return seen.Empty();
}

// A text's box without measuring it (measuring would add to the text cache): wider than any run of
// glyphs of that size can be, so a text counted as hidden really is.
platform::Rect TextBounds(const platform::TextStyle& style, const std::string& text, const platform::Affine& world, float wrap) {
    float size = static_cast<float>(style.size + 2 * style.outline);
    float width = wrap > 0 ? wrap : size * static_cast<float>(text.size());
    float height = wrap > 0 ? size * static_cast<float>(text.size()) : size * 2;
    return Bounds(world, {width * 2, height * 2}, {0.5f, 0.5f});
}

// Passes every call on to the real canvas and adds up its time by what was drawn, so a slow frame
// can be pinned on the picture or text that costs it. Used in a separate pass: the plain timings
// above are taken without it.
class TimingCanvas final : public platform::Canvas {
public:
    explicit TimingCanvas(platform::Canvas& inner) : inner_(inner) {}

    platform::Vec2 ImageSize(const std::string& path) override { return inner_.ImageSize(path); }
    platform::Vec2 MeasureText(const platform::TextStyle& style, const std::string& text, float wrap) override {
        return inner_.MeasureText(style, text, wrap);
    }
    void DrawImage(const std::string& path, const platform::Affine& world, platform::Vec2 size, platform::Vec2 pivot, platform::Color color,
                   const platform::Slices& slices, const platform::Rect* clip) override {
        bool turned = std::abs(world.RotationDegrees()) > 0.01f;
        Timed("picture " + path + (turned ? " (rotated)" : "") + (slices.Any() ? " (nine-slice)" : ""),
              Hidden(Bounds(world, size, pivot), clip), [&] { inner_.DrawImage(path, world, size, pivot, color, slices, clip); });
    }
    void DrawText(const platform::TextStyle& style, const std::string& text, const platform::Affine& world, float wrap,
                  platform::TextAlign align, platform::Vec2 pivot, platform::Color color, const platform::Rect* clip) override {
        Timed("text " + style.font + " " + std::to_string(style.size) + (style.outline ? " outlined" : ""),
              Hidden(TextBounds(style, text, world, wrap), clip),
              [&] { inner_.DrawText(style, text, world, wrap, align, pivot, color, clip); });
    }
    void FillRect(const platform::Affine& world, platform::Vec2 size, platform::Vec2 pivot, platform::Color color,
                  const platform::Rect* clip) override {
        Timed("filled box " + std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)),
              Hidden(Bounds(world, size, pivot), clip), [&] { inner_.FillRect(world, size, pivot, color, clip); });
    }
    void BeginFrame(platform::Color clear) override {
        Timed("clear", false, [&] { inner_.BeginFrame(clear); });
    }
    void EndFrame() override { inner_.EndFrame(); }
    bool SavePng(const std::string& file) override { return inner_.SavePng(file); }

    struct Cost {
        double ms = 0;
        long calls = 0;
        double hiddenMs = 0;  ///< spent on calls whose box lies off the screen or outside its clip
        long hiddenCalls = 0;
    };
    /// The costliest kinds of draw, most expensive first.
    std::vector<std::pair<std::string, Cost>> Top(size_t count) const {
        std::vector<std::pair<std::string, Cost>> all(costs_.begin(), costs_.end());
        std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.second.ms > b.second.ms; });
        if (all.size() > count) all.resize(count);
        return all;
    }
    double TotalMs() const {
        double total = 0;
        for (const auto& [_, cost] : costs_) total += cost.ms;
        return total;
    }
    double HiddenMs() const {
        double total = 0;
        for (const auto& [_, cost] : costs_) total += cost.hiddenMs;
        return total;
    }

private:
    template <typename Call>
    void Timed(const std::string& what, bool hidden, Call&& call) {
        auto start = bench::Clock::now();
        call();
        double ms = bench::MsSince(start);
        Cost& cost = costs_[what];
        cost.ms += ms;
        ++cost.calls;
        if (!hidden) return;
        cost.hiddenMs += ms;
        ++cost.hiddenCalls;
    }

    platform::Canvas& inner_;
    std::map<std::string, Cost> costs_;
};

struct DrawReport {
    double frameMs = 0;   ///< Engine::Frame, per frame
    double canvasMs = 0;  ///< every canvas call of Engine::Render, per frame
    double hiddenMs = 0;  ///< the part of canvasMs spent on draws nobody can see
    std::vector<std::pair<std::string, TimingCanvas::Cost>> top;
};

// Where the drawing time of the current screen goes, per frame on average over kFrames frames.
// On a canvas of its own: drawing whole frames on the game's canvas would leave it showing a frame
// other than the one its redraws of what changed start from.
DrawReport MeasureDraws() {
    auto canvas = platform::SdlCanvas::CreateOffscreen();
    // One frame untimed: the pictures decode on this canvas's first frame.
    TimingCanvas warmUp(*canvas);
    platform::Engine::Render(warmUp);
    TimingCanvas timing(*canvas);
    double frameMs = 0;
    for (int i = 0; i < kFrames; ++i) {
        auto start = bench::Clock::now();
        platform::Engine::Frame(platform::ScriptDriver::kStep);
        frameMs += bench::MsSince(start);
        platform::Engine::Render(timing);
    }
    return {frameMs / kFrames, timing.TotalMs() / kFrames, timing.HiddenMs() / kFrames, timing.Top(kTopDraws)};
}

void PrintDraws(const char* screen, const DrawReport& report) {
    std::printf(
        "\n%s, a second pass of %d frames through a timing canvas, per frame: Engine::Frame %.3f ms, canvas calls %.3f ms,\n"
        "  of which %.3f ms on draws lying off the screen or outside their clip\n",
        screen, kFrames, report.frameMs, report.canvasMs, report.hiddenMs);
    bench::Table table({"costliest draws", "calls/frame", "ms/frame", "share", "off-screen calls/frame", "off-screen ms/frame"});
    for (const auto& [what, cost] : report.top)
        table.Row({what, bench::Fixed(static_cast<double>(cost.calls) / kFrames, 1), bench::Fixed(cost.ms / kFrames),
                   bench::Fixed(cost.ms / kFrames / report.canvasMs * 100, 1) + " %",
                   bench::Fixed(static_cast<double>(cost.hiddenCalls) / kFrames, 1), bench::Fixed(cost.hiddenMs / kFrames)});
    table.Print();
}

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

void AddRow(bench::Table& table, const std::string& name, const bench::Summary& s, const bench::Summary& bare, const DrawReport* whole) {
    table.Row({name, bench::Fixed(s.first), bench::Fixed(s.median), bench::Fixed(s.p95), bench::Fixed(s.max), bench::Fixed(s.mean),
               bench::Fixed(s.median / bench::kFrameBudgetMs * 100, 1) + " %",
               bare.median > 0 ? bench::Fixed(s.median / bare.median, 1) + " x" : "-",
               whole ? bench::Fixed(whole->frameMs + whole->canvasMs) : "-"});
}

const char* Verdict(const bench::Summary& s) { return s.median < kTargetMs ? "met" : "NOT met"; }

// The map of a player who has opened every mission and earned three stars on each.
std::vector<double> TimeMapWithProgress(const bench::fs::path& assets, DrawReport& draws, std::optional<std::string> shot) {
    bench::HeadlessGame game(assets);
    game.GoToMenu();
    bench::HeadlessGame::OpenEveryMission();
    game.GoToMission();
    std::vector<double> times = TimeGameFrames(game.Canvas());
    draws = MeasureDraws();
    if (shot) game.Canvas().SavePng(*shot);
    return times;
}

int Run(const bench::fs::path& assets, std::optional<std::string> shot) {
    std::vector<double> menu, bare, mission, progress;
    DrawReport menuDraws, missionDraws, progressDraws;
    {
        bench::HeadlessGame game(assets);
        platform::SdlCanvas& canvas = game.Canvas();
        game.GoToMenu();
        menu = TimeGameFrames(canvas);
        bare = TimeBareFrames(canvas);
        // The attribution pass runs after the plain timings so that its bookkeeping is not in them.
        menuDraws = MeasureDraws();
        game.GoToMission();
        mission = TimeGameFrames(canvas);
        missionDraws = MeasureDraws();
    }
    progress = TimeMapWithProgress(assets, progressDraws, shot);

    bench::Summary menuStats = bench::Summarise(menu), missionStats = bench::Summarise(mission), bareStats = bench::Summarise(bare),
                   progressStats = bench::Summarise(progress);
    std::printf("frame_bench: %d frames each of Engine::Frame(1/60 s) + Engine::Render, headless software canvas 1280x720\n", kFrames);
    std::printf("machine: %s (at the end)\n", bench::MachineLoad().c_str());
    std::printf("'whole ms': the same screen with every pixel redrawn (Engine::Frame + the canvas calls of the timing pass)\n\n");
    bench::Table table({"screen", "1st ms", "median ms", "p95 ms", "max ms", "mean ms", "median/16.67ms", "median/bare", "whole ms"});
    AddRow(table, "Menu (title unlocked)", menuStats, bareStats, &menuDraws);
    AddRow(table, "Mission (map, new player)", missionStats, bareStats, &missionDraws);
    AddRow(table, "Mission (100 open, 3 stars each)", progressStats, bareStats, &progressDraws);
    AddRow(table, "bare (clear only)", bareStats, bareStats, nullptr);
    table.Print();
    std::printf("\ntarget: median under %.1f ms: Menu %s, Mission %s, Mission with progress %s\n", kTargetMs, Verdict(menuStats),
                Verdict(missionStats), Verdict(progressStats));
    PrintDraws("Menu", menuDraws);
    PrintDraws("Mission", missionDraws);
    PrintDraws("Mission with progress", progressDraws);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto assets = bench::RequireAssets(argc, argv, "times 600 headless frames each on the title screen and the mission map",
                                       " [SHOT.png of the map with progress]");
    std::optional<std::string> shot;
    if (argc > 2) shot = argv[2];
    return bench::Guard("frame_bench", [&] { return Run(assets, shot); });
}
