/*
 * Registers the factory's process-wide values by name, so that they can be reset, read and in some
 * cases set from outside. ExposeFactoryValues is the entry point: it declares the fields and
 * resets of factoryState, then the controller's values, then those of the machines. Values are
 * fetched through callbacks when asked for, so registering needs no factory to exist. Machine
 * values go through MachineAt, which looks the machine up again on each access.
 */
#include "factory/FactoryValues.hpp"

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/CreateAndControlPanelHelp.hpp"
#include "common/ProcessValues.hpp"
#include "factory/ButtonInPopupController.hpp"
#include "factory/ButtonPayController.hpp"
#include "factory/ButtonViewController.hpp"
#include "factory/ClickBackGround.hpp"
#include "factory/FactoryPointer.hpp"
#include "factory/FactoryPopups.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/FactorySprites.hpp"
#include "factory/FactoryState.hpp"
#include "factory/MachineController.hpp"
#include "factory/ProductQueueController.hpp"
#include "platform/ValueRegistry.hpp"

using platform::ValueRegistry;
constexpr auto Settable = ProcessValues::Access::Settable;
// The tutorials count their steps in tens at most.
constexpr int kMostTutorialStep = 99;
// No product takes longer than the longest play (999 days of 24 seconds).
constexpr float kMostWorkSeconds = 24.0f * 999;
using Factory = FactoryScenesController;

namespace {
// The values 3, 1, 2 become "3;1;2", and an empty list becomes an empty text.
std::string Joined(const std::vector<int>& values) {
    std::string text;
    for (int value : values) {
        if (!text.empty()) text += ';';
        text += fmt::format("{}", value);
    }
    return text;
}

template <typename Get>
void ExposeList(const std::string& name, Get get) {
    // The getter is copied into the callback, which runs at each reading, so the text follows the
    // list as it is then.
    ValueRegistry::Expose("FactoryScenesController." + name, [get] { return Joined(get()); });
}

// A value of the machine on a position, "Machine[6].timeLeft"; nothing for an empty position
// except "Machine[p].exists".
template <typename Get>
void ExposeMachine(const std::string& field, Get get, ValueRegistry::IndexedSetter set = {}, std::string accepts = {}) {
    ValueRegistry::ExposeIndexed(
        "Machine." + field,
        [get](int position) -> std::optional<std::string> {
            // The machine is looked up at each reading and no pointer is kept, since it may be
            // sold or the level may end in between.
            MachineController* machine = Factory::MachineAt(position);
            if (!machine) return std::nullopt;
            return ValueRegistry::Format(get(*machine));
        },
        std::move(set), std::move(accepts));
}

// A machine's value a script may set, within its range.
template <typename T>
void ExposeMachineVariable(const std::string& field, T MachineController::*member, ProcessValues::Within<T> range) {
    // The callbacks outlive this call, so they capture the member pointer and the range by value.
    ExposeMachine(
        field, [member](MachineController& m) { return m.*member; },
        [member, range](int position, const std::string& text) {
            MachineController* machine = Factory::MachineAt(position);
            // An empty position refuses the value, and so does a text that SetWithin turns down.
            return machine && ProcessValues::SetWithin(text, machine->*member, range);
        },
        ProcessValues::Accepts(range));
}

// The names are fixed strings that need not match the fields: "IDCreatMachine" stands for
// IDCreatedMachine and "ButtonViewController.animator" for buttonViewShown. Renaming a field
// leaves its registered name as it is, so whoever uses that name is not affected.
void DeclareFactoryState() {
    // One reset replaces the whole struct, so a field added to FactoryState goes back to its
    // default without a line of its own here.
    ProcessValues::ResetOnly("FactoryState", [] { factoryState = {}; });
    ProcessValues::DeclareField("FactoryScenesController.LPositionMachine", factoryState, &FactoryState::LPositionMachine);
    ProcessValues::DeclareField("FactoryScenesController.ListLevelIntroduce", factoryState, &FactoryState::ListLevelIntroduce);
    ProcessValues::DeclareField("FactoryScenesController.IDCreatMachine", factoryState, &FactoryState::IDCreatedMachine);
    ProcessValues::DeclareField("FactoryScenesController.ListQueue", factoryState, &FactoryState::ListQueue);
    ProcessValues::DeclareField("FactoryScenesController.listMachineInfomation", factoryState, &FactoryState::listMachineInformation);
    ProcessValues::DeclareField("FactoryScenesController.ListTextIntroduce", factoryState, &FactoryState::ListTextIntroduce);
    ProcessValues::DeclareField("FactoryScenesController.listProductInformation", factoryState, &FactoryState::listProductInformation);
    ProcessValues::DeclareField("FactoryScenesController.ListProductAllowedOfMachine", factoryState,
                                &FactoryState::ListProductAllowedOfMachine);
    ProcessValues::DeclareField("FactoryScenesController.ListMachineHaved", factoryState, &FactoryState::ListMachinesOwned);
    ProcessValues::DeclareField("FactoryScenesController.listUnlockByPlayer", factoryState, &FactoryState::listUnlockByPlayer);
    // Values kept inside a class's own source, such as the kept controller, are not reached by
    // resetting factoryState and need a reset of their own.
    ProcessValues::ResetOnly("FactoryScenesController.hidden", &Factory::ResetHidden);
    ProcessValues::DeclareField("MachineController.machineSelect", factoryState, &FactoryState::machineSelect);
    ProcessValues::DeclareField("ButtonViewController.listSpriteBlackWhite", factoryState, &FactoryState::listSpriteBlackWhite);
    ProcessValues::DeclareField("ButtonViewController.animator", factoryState, &FactoryState::buttonViewShown);
    ProcessValues::DeclareField("ButtonInPopupController.buttonProductSelect", factoryState, &FactoryState::buttonProductSelect);
    ProcessValues::DeclareField("ProductQueueController.animator", factoryState, &FactoryState::productQueueShown);
    ProcessValues::DeclareField("ClickBackGround.lockSeclect", factoryState, &FactoryState::lockSelect);
    ProcessValues::ResetOnly("FactoryPointer.hidden", &FactoryPointer::ResetHidden);
    ProcessValues::ResetOnly("FactoryPopups.hidden", &FactoryPopups::ResetHidden);
    ProcessValues::ResetOnly("FactorySprites.hidden", &FactorySprites::ResetHidden);
}

void ExposeController() {
    ProcessValues::DeclareField("FactoryScenesController.isCreat", factoryState, &FactoryState::isCreated);
    // Settable from outside, as is isChangeLevel below; isCreated above is declared without that
    // access.
    ProcessValues::DeclareField("FactoryScenesController.isHelp", factoryState, &FactoryState::isHelp, Settable);
    ProcessValues::DeclareField("FactoryScenesController.isChangeLevel", factoryState, &FactoryState::isChangeLevel, Settable);
    ProcessValues::DeclareField("FactoryScenesController.IDBackGroundButton", factoryState, &FactoryState::IDBackGroundButton);
    ProcessValues::DeclareField("FactoryScenesController.nameClick", factoryState, &FactoryState::nameClick);
    // These lists are also declared as fields in DeclareFactoryState; here they become readable as
    // text joined by semicolons.
    ExposeList("IDCreatMachine", [] { return factoryState.IDCreatedMachine; });
    ExposeList("ListMachineHaved", [] { return factoryState.ListMachinesOwned; });
    ExposeList("listUnlockByPlayer", [] { return factoryState.listUnlockByPlayer; });
    ExposeList("ListLevelIntroduce", [] { return factoryState.ListLevelIntroduce; });
    ValueRegistry::Expose("FactoryScenesController.ListTextIntroduce.size",
                          [] { return std::to_string(factoryState.ListTextIntroduce.size()); });
    // The index is the mission's machine entry, counted from 0, not a position on the floor.
    ValueRegistry::ExposeIndexed(
        "FactoryScenesController.ListQueue",
        [](int i) -> std::optional<std::string> {
            if (i < 0 || i >= static_cast<int>(factoryState.ListQueue.size())) return std::nullopt;
            return std::to_string(factoryState.ListQueue[static_cast<size_t>(i)]);
        },
        [](int i, const std::string& text) {
            // The range check comes first, so Parse is never handed an element outside the list.
            // Only the level is written: isChangeLevel, which RaiseMachineLevel raises along with
            // it, is a value of its own.
            return i >= 0 && i < static_cast<int>(factoryState.ListQueue.size()) &&
                   ValueRegistry::Parse(text, factoryState.ListQueue[static_cast<size_t>(i)]);
        });
    // The index counts types from 0, so machine type 1 is read at 0. The ids come in the order
    // AllowProducts left them, from the end of the sorted products to the front.
    ValueRegistry::ExposeIndexed("FactoryScenesController.ListProductAllowedOfMachine", [](int i) -> std::optional<std::string> {
        if (i < 0 || i >= Factory::kMachineTypes) return std::nullopt;
        std::vector<int> ids;
        for (const auto& product : factoryState.ListProductAllowedOfMachine[static_cast<size_t>(i)]) ids.push_back(product.iDType);
        return Joined(ids);
    });
    // Read by type minus 1. The figure is the catalogue's cost, without the price-drop power-up
    // that MachinePrice applies.
    ValueRegistry::ExposeIndexed("FactoryScenesController.listMachineInfomation.machineCost", [](int i) -> std::optional<std::string> {
        if (i < 0 || i >= static_cast<int>(factoryState.listMachineInformation.size())) return std::nullopt;
        return std::to_string(factoryState.listMachineInformation[static_cast<size_t>(i)].machineCost);
    });
    // The index is the entry in the list, which is the product id minus kFirstId, not the id
    // itself.
    ValueRegistry::ExposeIndexed("FactoryScenesController.listProductInformation.productionTime", [](int i) -> std::optional<std::string> {
        if (i < 0 || i >= static_cast<int>(factoryState.listProductInformation.size())) return std::nullopt;
        return ValueRegistry::Format(factoryState.listProductInformation[static_cast<size_t>(i)].productionTime);
    });
}

void ExposeMachines() {
    // Registered apart from ExposeMachine, which gives nothing for an empty position: this one
    // answers false there, and gives nothing only outside 1 to kPositions.
    ValueRegistry::ExposeIndexed("Machine.exists", [](int position) -> std::optional<std::string> {
        if (position < 1 || position > Factory::kPositions) return std::nullopt;
        return ValueRegistry::Format(Factory::MachineAt(position) != nullptr);
    });
    ExposeMachine("type", [](MachineController& m) { return m.MachineType(); });
    ExposeMachine("level", [](MachineController& m) { return m.levelMachine; });
    ExposeMachine("timeLeft", [](MachineController& m) { return m.timeLeft; });
    // The upper bound is 24 x 999 = 23976 seconds.
    ExposeMachineVariable("timeCount", &MachineController::timeCount, {0, kMostWorkSeconds});
    ExposeMachine("timeProduct", [](MachineController& m) { return m.timeProduct; });
    ExposeMachine("queueLimit", [](MachineController& m) { return m.QueueLimit(); });
    ExposeMachineVariable("isFail", &MachineController::isFail, {});
    ExposeMachine("isRePairting", [](MachineController& m) { return m.isRepairing; });
    ExposeMachineVariable("rationFail", &MachineController::ratioFail, {0, 100});  // a chance in 100 of breaking down
    ExposeMachine("costMachine", [](MachineController& m) { return m.costMachine; });
    // The queue is given as product ids joined by semicolons, so an idle machine with nothing
    // queued reads as an empty text.
    ExposeMachine("queue", [](MachineController& m) { return Joined(m.QueueIds()); });
    ExposeMachine("state", [](MachineController& m) { return m.animator.State(); });
    ExposeMachine("nameMachine", [](MachineController& m) { return m.nameMachine; });
    // Gives the position of the selected machine, or 0 for none, which cannot be mistaken for a
    // machine because positions start at 1.
    ValueRegistry::Expose("MachineController.machineSelect", [] {
        MachineController* machine = MachineController::Selected();
        return std::to_string(machine ? machine->idMachinePosition : 0);
    });
    ProcessValues::DeclareField("MachineController.isWarningFactory", factoryState, &FactoryState::isWarningFactory);
}
}  // namespace

// The registered callbacks read factoryState and MachineAt only when used, so this may run before
// a level has a factory.
void ExposeFactoryValues() {
    DeclareFactoryState();
    ExposeController();
    ExposeMachines();
    ProcessValues::DeclareField("ButtonPayController.isEfect", factoryState, &FactoryState::isEffect);
    // The step counter belongs to the tutorial panels' own state, not to factoryState, so the
    // FactoryState reset does not touch it. Steps from 0 to 99 are within its range.
    ProcessValues::DeclareField("CreatAndControlPanelHelp.countClickHelpPanel", CreateAndControlPanelHelp::state,
                                &CreateAndControlPanelHelpState::countClickHelpPanel, ProcessValues::Within<int>{0, kMostTutorialStep});
}
