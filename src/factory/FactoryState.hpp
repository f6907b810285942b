#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "factory/FactoryCatalogue.hpp"
#include "factory/MachineInformation.hpp"
#include "factory/PositionMachine.hpp"
#include "factory/ProductForMachine.hpp"
#include "factory/ProductInformation.hpp"
#include "platform/NodeRef.hpp"

/// What the factory keeps for the whole play, whatever scene is shown: the catalogue as this
/// mission prices it, the floor, the machine levels the town's research raised, the tutorial flag
/// and which popup is open. One instance, `factoryState`; a new run starts from `FactoryState{}`.
/// Other places change it only through the operations below.
struct FactoryState {
    static constexpr int kMachineTypes = FactoryCatalogue::kMachineTypes;
    static constexpr int kPositions = FactoryCatalogue::kPositions;

    // What the factory controller sets up on the first visit of a play.
    std::vector<std::vector<PositionMachine>> LPositionMachine;
    std::vector<int> ListLevelIntroduce;
    std::vector<int> IDCreatedMachine;
    /// The level of each machine the mission gives, by its entry; the town's research raises them.
    std::vector<int> ListQueue;
    std::vector<MachineInformation> listMachineInformation;
    std::vector<std::string> ListTextIntroduce;
    std::vector<ProductInformation> listProductInformation;
    std::array<std::vector<ProductForMachine>, kMachineTypes> ListProductAllowedOfMachine;
    /// The machine types the mission gives that can still be upgraded, one entry per machine.
    std::vector<int> ListMachinesOwned;
    std::vector<int> listUnlockByPlayer;
    int IDBackGroundButton = 0;
    std::string nameClick;
    /// A machine level changed: the machines take their new levels on the next frame.
    bool isChangeLevel = false;
    /// The controller of this play is set up; false builds it afresh on the next factory visit.
    bool isCreated = false;
    /// The factory tutorial runs.
    bool isHelp = false;
    /// The machine standing on each position 1..6, by position - 1.
    std::array<platform::NodeRef, kPositions> machineAt;

    /// The machine the player tapped last.
    platform::NodeRef machineSelect;
    /// Whether a broken machine has marked the factory button of the level frame; it is marked
    /// once when the player is away, not again on every frame.
    bool isWarningFactory = false;

    std::vector<std::string> listSpriteBlackWhite;
    /// The button view shown last, so that other popups and panels can collapse it.
    platform::NodeRef buttonViewShown;
    /// The product queue display shown last, so that other popups can collapse it.
    platform::NodeRef productQueueShown;
    /// The product button pressed last.
    platform::NodeRef buttonProductSelect;
    /// The cell tapped last.
    platform::NodeRef lockSelect;
    /// Set when the pay button's diamond picture has dropped; the button finishes the product on
    /// the next frame.
    bool isEffect = false;

    /// A new play: the factory builds itself afresh on its next visit.
    void RebuildOnNextVisit() { isCreated = false; }
    /// The town's research raised the machine given as entry to level; the machines follow on the
    /// next frame. Nothing happens before the factory is set up in this play.
    void RaiseMachineLevel(int entry, int level) {
        if (entry < 0 || entry >= static_cast<int>(ListQueue.size())) return;
        ListQueue[static_cast<size_t>(entry)] = level;
        isChangeLevel = true;
    }
    /// The farm hands over the machine types that can still be upgraded.
    void SetMachinesOwned(std::vector<int> types) { ListMachinesOwned = std::move(types); }
};

inline FactoryState factoryState;
