// The cost of one frame of a busy factory: six machines at work on all six positions, their
// products finishing every few seconds and riding the belts; then the same with one machine's
// popup open (its buttons, queue, labels and pay button). Each frame is Engine::Frame at 1/60 s
// plus Engine::Render on the headless software canvas; the median and the tail are set against the
// 60 Hz budget (target: a median under 3 ms).

#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/MachineController.hpp"
#include "level/CommonObjectScript.hpp"
#include "platform/Engine.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "platform/Node.hpp"
#include "profile/VariableSystem.hpp"

namespace {

constexpr int kMission = 5;
constexpr int kWarmUpFrames = 120;
constexpr int kFrames = 600;
constexpr double kTargetMs = 3.0;
// Short products, so that finished ones keep riding the belts while the frames are timed.
constexpr float kProductSeconds = 2.5f;

// The mission's factory with a level-4 machine of each type on every position, each with a full queue.
void FillTheFactory(bench::HeadlessGame& game) {
    VariableSystem::guidedLevels.assign(100, true);
    std::string answer = game.Driver().Execute("mission " + std::to_string(kMission));
    VariableSystem::guidedLevels.assign(100, true);
    if (!game.WaitForScene("Farm")) throw std::runtime_error("mission " + std::to_string(kMission) + " did not start: " + answer);
    if (platform::SceneManager::FindPath("CommonObject/NewItemsPopup")) {
        if (auto error = game.Driver().Tap("CommonObject/NewItemsPopup/Main/Ok")) throw std::runtime_error("the new-items popup: " + *error);
        game.Driver().StepSeconds(0.5f);
    }
    if (auto error = game.Driver().Tap("CommonObject/Btn_Factory")) throw std::runtime_error("the factory button: " + *error);
    if (!game.WaitForScene("Factory")) throw std::runtime_error("the factory did not load");
    game.Driver().Step(2);
    auto* factory = FactoryScenesController::Instance();
    if (!factory) throw std::runtime_error("the factory was not set up");
    for (int position = 1; position <= FactoryScenesController::kPositions; ++position) {
        MachineController* machine = FactoryScenesController::MachineAt(position);
        int type = (position - 1) % FactoryScenesController::kMachineTypes + 1;
        if (!machine) machine = factory->PlaceMachine(type, 0, position, 4, FactoryScenesController::MachinePrice(type), false);
        if (!machine) throw std::runtime_error("no machine could be placed on position " + std::to_string(position));
        machine->levelMachine = 4;
        const auto& makes = FactoryScenesController::listMachineInfomation[static_cast<size_t>(machine->idMachineType)].listProductOfMachine;
        ProductInfomation product = *FactoryScenesController::Product(makes.front());
        product.productionTime = kProductSeconds;
        while (static_cast<int>(machine->IDProductQueue.size()) < machine->QueueLimit()) machine->Enqueue(product, 0);
    }
}

// The player looks at one machine: its popup, queue and labels are drawn too.
void OpenAPopup(bench::HeadlessGame& game) {
    MachineController* shown = FactoryScenesController::MachineAt(2);
    if (auto error = game.Driver().Tap(shown->GetNode().Path())) throw std::runtime_error("tapping a machine: " + *error);
    game.Driver().StepSeconds(1);
    if (!shown->GetNode().Find("ProductQueue")) throw std::runtime_error("the machine's popup did not open");
}

std::vector<double> TimeFrames(platform::Canvas& canvas, int frames) {
    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        auto start = bench::Clock::now();
        platform::Engine::Frame(platform::ScriptDriver::kStep);
        platform::Engine::Render(canvas);
        samples.push_back(bench::MsSince(start));
    }
    return samples;
}

int CountNamed(const char* name) { return static_cast<int>(platform::Node::FindAllByName(name).size()); }

}  // namespace

int main(int argc, char** argv) {
    auto assets = bench::RequireAssets(argc, argv, "Frame time of a factory with six working machines, against the 60 Hz budget.");
    return bench::Guard(argv[0], [&] {
        bench::HeadlessGame game(assets);
        FillTheFactory(game);
        TimeFrames(game.Canvas(), kWarmUpFrames);
        int machines = static_cast<int>(platform::Node::FindAllWithTag("Machine").size());
        auto working = bench::Summarise(TimeFrames(game.Canvas(), kFrames));
        int onBelt = CountNamed("Product");
        OpenAPopup(game);
        TimeFrames(game.Canvas(), kWarmUpFrames);
        auto popup = bench::Summarise(TimeFrames(game.Canvas(), kFrames));
        std::printf("factory of mission %d: %d machines at work, %d products on the belts, %s\n", kMission, machines, onBelt,
                    bench::MachineLoad().c_str());
        std::printf("%d frames each of Engine::Frame(1/60 s) + Engine::Render on the offscreen software canvas, after %d to warm up\n\n",
                    kFrames, kWarmUpFrames);
        bench::Table table({"screen", "median ms", "p95 ms", "max ms", "median/16.67 ms", "median/3 ms target"});
        auto row = [&](const char* what, const bench::Summary& frames) {
            table.Row({what, bench::Fixed(frames.median), bench::Fixed(frames.p95), bench::Fixed(frames.max),
                       bench::Fixed(frames.median / bench::kFrameBudgetMs * 100, 1) + " %", bench::Fixed(frames.median / kTargetMs, 2) + " x"});
        };
        row("six machines at work", working);
        row("the same, one popup open", popup);
        table.Print();
        std::printf("\ntarget: median under %.1f ms: %s, %s\n", kTargetMs, working.median < kTargetMs ? "met" : "NOT met",
                    popup.median < kTargetMs ? "met" : "NOT met");
        return 0;
    });
}
