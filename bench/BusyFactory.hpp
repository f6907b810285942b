#pragma once

// A level as a busy player keeps it: the factory of a mission with a machine bought on each of its
// six positions and every queue kept full, as taps on the machines' buttons would keep it. Shared
// by the factory frame, level and memory benchmarks.

#include <numeric>
#include <stdexcept>
#include <string>

#include "factory/FactoryScenesController.hpp"
#include "factory/MachineController.hpp"
#include "level/CommonObjectScript.hpp"
#include "profile/VariableSystem.hpp"

#include "BenchSupport.hpp"

namespace bench {

inline constexpr int kBusyMission = 5;

/// Fills every machine's queue with the first product it makes.
inline void KeepTheFactoryBusy() {
    for (int position = 1; position <= FactoryScenesController::kPositions; ++position) {
        MachineController* machine = FactoryScenesController::MachineAt(position);
        if (!machine) continue;
        const auto& makes =
            FactoryScenesController::listMachineInfomation[static_cast<size_t>(machine->idMachineType)].listProductOfMachine;
        const ProductInfomation* product = FactoryScenesController::Product(makes.front());
        if (!product) continue;
        while (static_cast<int>(machine->IDProductQueue.size()) < machine->QueueLimit()) machine->Enqueue(*product, 0);
    }
}

/// Every product the level has made so far (the storage's counters).
inline int ProductsMade() { return std::accumulate(CommonObjectScript::arrayProducts.begin(), CommonObjectScript::arrayProducts.end(), 0); }

/// Starts the mission, walks into its factory, buys a level-4 machine of each type on every
/// position and fills the queues.
inline void OpenABusyFactory(HeadlessGame& game, int mission = kBusyMission) {
    VariableSystem::guidedLevels.assign(100, true);
    std::string answer = game.Driver().Execute("mission " + std::to_string(mission));
    VariableSystem::guidedLevels.assign(100, true);
    if (!game.WaitForScene("Farm")) throw std::runtime_error("mission " + std::to_string(mission) + " did not start: " + answer);
    if (platform::SceneManager::FindPath("CommonObject/NewItemsPopup")) {
        if (auto error = game.Driver().Tap("CommonObject/NewItemsPopup/Main/Ok"))
            throw std::runtime_error("the new-items popup: " + *error);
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
    }
    KeepTheFactoryBusy();
    // A play runs its clock: no tutorial, no popup holding it, and days enough for any run.
    CommonObjectScript::isGuide = false;
    if (auto* level = CommonObjectScript::Instance()) level->isOpennew = false;
    CommonObjectScript::maxTimeOfMission = 100000;
}

}  // namespace bench
