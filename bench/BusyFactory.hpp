#pragma once

// A level as a busy player keeps it: the factory of a mission with a machine bought on each of its
// six positions and every queue kept full of what the mission's store sells, as taps on the
// machines' buttons would keep it. Shared by the factory frame, level and memory benchmarks.

#include <stdexcept>
#include <string>
#include <vector>

#include "factory/FactoryScenesController.hpp"
#include "factory/FactoryState.hpp"
#include "factory/MachineController.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"

#include "BenchSupport.hpp"

namespace bench {

inline constexpr int kBusyMission = 5;

/// The products of a machine's type that the mission's store sells, or the first it makes when
/// the store sells none of them: what a player has it make.
inline std::vector<const ProductInformation*> WhatToMake(const MachineController& machine) {
    const auto& makes = factoryState.listMachineInformation[static_cast<size_t>(machine.idMachineType)].listProductOfMachine;
    std::vector<const ProductInformation*> sold;
    for (int id : makes) {
        for (const ProductData& product : missionState.records.shopDataMission.listProducts)
            if (product.idProduct == id) sold.push_back(FactoryScenesController::Product(id));
    }
    if (sold.empty()) sold.push_back(FactoryScenesController::Product(makes.front()));
    std::erase(sold, nullptr);
    return sold;
}

/// Fills every machine's queue, taking the products it is given to make in turn.
inline void KeepTheFactoryBusy() {
    for (int position = 1; position <= FactoryScenesController::kPositions; ++position) {
        MachineController* machine = FactoryScenesController::MachineAt(position);
        if (!machine) continue;
        auto products = WhatToMake(*machine);
        if (products.empty()) continue;
        for (size_t turn = machine->IDProductQueue.size(); static_cast<int>(machine->IDProductQueue.size()) < machine->QueueLimit(); ++turn)
            machine->Enqueue(*products[turn % products.size()], 0);
    }
}

/// In the factory on screen: a level-4 machine of each type on every position, the queues full.
inline void FillTheFactory() {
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
    levelState.isGuide = false;
    if (auto* level = CommonObjectScript::Instance()) level->isOpennew = false;
    levelState.maxTimeOfMission = 100000;
}

/// Starts the mission, walks into its factory and fills it.
inline void OpenABusyFactory(HeadlessGame& game, int mission = kBusyMission) {
    game.StartMission(mission);
    if (platform::SceneManager::LoadedSceneName() != "Factory") {
        if (auto error = game.Driver().Tap("CommonObject/Btn_Factory")) throw std::runtime_error("the factory button: " + *error);
        if (!game.WaitForScene("Factory")) throw std::runtime_error("the factory did not load");
    }
    game.Driver().Step(2);
    FillTheFactory();
}

}  // namespace bench
