// The cost of one frame of a busy factory: six machines at work on all six positions, their
// products finishing every few seconds and riding the belts; then the same with one machine's
// popup open (its buttons, queue, labels and pay button). Each frame is Engine::Frame at 1/60 s
// plus Engine::Render on the headless software canvas; the median and the tail are set against the
// 60 Hz budget (targets: medians under 1.5 ms, and under 2 ms with the popup open).

#include <cstdio>
#include <string>
#include <vector>

#include "platform/Engine.hpp"
#include "platform/Node.hpp"
#include "platform/WholeFrames.hpp"
#include "platform/sdl/SdlCanvas.hpp"

#include "BenchSupport.hpp"
#include "BusyFactory.hpp"

namespace {

constexpr int kWarmUpFrames = 120;
// Long enough for the first products to finish and ride the belts.
constexpr int kStartFrames = 40 * 60;
constexpr int kFrames = 600;
constexpr double kTargetMs = 1.5;
constexpr double kPopupTargetMs = 2.0;

// The player looks at one machine: its popup, queue and labels are drawn too.
void OpenAPopup(bench::HeadlessGame& game) {
    MachineController* shown = FactoryScenesController::MachineAt(2);
    if (auto error = game.Driver().Tap(shown->GetNode().Path())) throw std::runtime_error("tapping a machine: " + *error);
    game.Driver().StepSeconds(1);
    if (!shown->GetNode().Find("ProductQueue")) throw std::runtime_error("the machine's popup did not open");
}

// The queues are topped up once a second, outside the timing.
std::vector<double> TimeFrames(platform::Canvas& canvas, int frames) {
    return bench::TimeFrames(canvas, frames, [](int i) {
        if (i % 60 == 0) bench::KeepTheFactoryBusy();
    });
}

int CountNamed(const char* name) { return static_cast<int>(platform::Node::FindAllByName(name).size()); }

}  // namespace

int main(int argc, char** argv) {
    auto assets = bench::RequireAssets(argc, argv, "Frame time of a factory with six working machines, against the 60 Hz budget.");
    return bench::Guard(argv[0], [&] {
        bench::HeadlessGame game(assets);
        bench::OpenABusyFactory(game);
        // Whole frames on a canvas of their own, so the game's canvas keeps the frame its redraws start from.
        auto wholeCanvas = platform::SdlCanvas::CreateOffscreen();
        platform::WholeFrames whole(*wholeCanvas);
        TimeFrames(game.Canvas(), kStartFrames);
        int machines = static_cast<int>(platform::Node::FindAllWithTag("Machine").size());
        int madeBefore = bench::ProductsMade();
        auto working = bench::Summarise(TimeFrames(game.Canvas(), kFrames));
        int made = bench::ProductsMade() - madeBefore;
        int onBelt = CountNamed("Product");
        auto workingWhole = bench::Summarise(TimeFrames(whole, kFrames));
        OpenAPopup(game);
        TimeFrames(game.Canvas(), kWarmUpFrames);
        auto popup = bench::Summarise(TimeFrames(game.Canvas(), kFrames));
        auto popupWhole = bench::Summarise(TimeFrames(whole, kFrames));
        std::printf(
            "factory of mission %d after %d s of play: %d machines at work, %d products on the belts, %d made in the %d timed frames\n",
            bench::kBusyMission, kStartFrames / 60, machines, onBelt, made, kFrames);
        std::printf(
            "%s\n%d frames each of Engine::Frame(1/60 s) + Engine::Render on the offscreen software canvas, after %d to warm up;\n"
            "'as played' redraws what changed, 'drawn whole' redraws every pixel of every frame\n\n",
            bench::MachineLoad().c_str(), kFrames, kWarmUpFrames);
        bench::Table table({"screen", "median ms", "p95 ms", "max ms", "median/16.67 ms", "target ms", "median/target"});
        auto row = [&](const char* what, const bench::Summary& frames, double target) {
            table.Row({what, bench::Fixed(frames.median), bench::Fixed(frames.p95), bench::Fixed(frames.max),
                       bench::Fixed(frames.median / bench::kFrameBudgetMs * 100, 1) + " %", bench::Fixed(target, 1),
                       bench::Fixed(frames.median / target, 2) + " x"});
        };
        row("six machines at work, as played", working, kTargetMs);
        row("six machines at work, drawn whole", workingWhole, kTargetMs);
        row("one popup open, as played", popup, kPopupTargetMs);
        row("one popup open, drawn whole", popupWhole, kPopupTargetMs);
        table.Print();
        std::printf("\ntarget (as played): median under %.1f ms at work: %s; under %.1f ms with a popup open: %s\n", kTargetMs,
                    working.median < kTargetMs ? "met" : "NOT met", kPopupTargetMs, popup.median < kPopupTargetMs ? "met" : "NOT met");
        return 0;
    });
}
