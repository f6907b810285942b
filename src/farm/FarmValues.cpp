/*
 * Publishes the farm's state by name in the value registry, partly writable, and names what a new
 * run has to reset. The farm, the view, the camera and the scenery are looked up at the moment of
 * reading and no pointer to them is held, so the names can be registered before these exist and
 * stay valid after they are gone. A missing object gives no value under an indexed name and
 * "(none)" under a plain one.
 */
#include "farm/FarmValues.hpp"

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "common/ProcessValues.hpp"
#include "farm/CameraControllerScript.hpp"
#include "farm/FarmCenterScript.hpp"
#include "farm/FarmState.hpp"
#include "farm/FarmUpgradeImageScript.hpp"
#include "farm/PlantControlScript.hpp"
#include "platform/Node.hpp"
#include "platform/ValueRegistry.hpp"

using platform::ValueRegistry;

namespace {
// No crop grows longer than the longest play (999 days of 24 seconds).
constexpr float kMostGrowSeconds = 24.0f * 999;

// Null stands both for no farm and for an index outside 0 to 21, so callers need a single test.
// The pointer reaches into the farm's own array and must not be kept beyond the call.
Breed* CellBreed(int cell) {
    FarmCenterScript* farm = FarmCenterScript::Instance();
    return farm && FarmCenterScript::IsCell(cell) ? &farm->listDatas[static_cast<size_t>(cell)] : nullptr;
}

// A value of a cell's crop, "Farm[3].stage"; nothing outside a play or for a cell that is no cell.
template <typename Get>
void ExposeCell(const std::string& field, Get get, ValueRegistry::IndexedSetter set = {}, std::string accepts = {}) {
    ValueRegistry::ExposeIndexed(
        "Farm." + field,
        [get](int cell) -> std::optional<std::string> {
            Breed* breed = CellBreed(cell);
            if (!breed) return std::nullopt;
            return ValueRegistry::Format(get(*breed));
        },
        std::move(set), std::move(accepts));
}

// A crop's value a script may set, within its range.
template <typename T>
void ExposeCellVariable(const std::string& field, T Breed::*member, ProcessValues::Within<T> range) {
    // The same range feeds the setter's check and the text of accepted values, so the two cannot
    // disagree.
    ExposeCell(
        field, [member](const Breed& b) { return b.*member; },
        [member, range](int cell, const std::string& text) {
            Breed* breed = CellBreed(cell);
            // Without a crop record the test stops at the null pointer and the write is reported
            // as refused.
            return breed && ProcessValues::SetWithin(text, breed->*member, range);
        },
        ProcessValues::Accepts(range));
}

// A value of the running farm; "(none)" outside a play.
template <typename Get>
void ExposeFarm(const std::string& name, Get get) {
    ValueRegistry::Expose("FarmCenterScript." + name, [get] {
        FarmCenterScript* farm = FarmCenterScript::Instance();
        return farm ? ValueRegistry::Format(get(*farm)) : std::string("(none)");
    });
}

// Built with fmt: the optimised build warns falsely about overlaps in chained string additions.
std::string Joined(const std::vector<int>& values) { return fmt::format("{}", fmt::join(values, ";")); }

// Stage, status and timeGrowUp can be written; the other crop fields are registered without a
// setter.
void ExposeCells() {
    ExposeCell("idBreed", [](const Breed& b) { return b.idBreed; });
    ExposeCell("nameBreed", [](const Breed& b) { return b.nameBreed; });
    ExposeCellVariable("stage", &Breed::stage, {1, 3});  // sown, growing, ripe
    ExposeCellVariable("status", &Breed::status, {});
    // The upper limit works out at 24 * 999 = 23976 seconds.
    ExposeCellVariable("timeGrowUp", &Breed::timeGrowUp, {0, kMostGrowSeconds});
    ExposeCell("maxtimeGrowUp", [](const Breed& b) { return b.maxtimeGrowUp; });
    ExposeCell("Yield", [](const Breed& b) { return b.Yield; });
    ExposeCell("price", [](const Breed& b) { return b.price; });
    ExposeCell("timeHealing", [](const Breed& b) { return b.timeHealing; });
    // The open flag lives in the farm's isOpenCells and not in Breed, so ExposeCell cannot serve
    // it and both lambdas make the farm and index checks themselves.
    ValueRegistry::ExposeIndexed(
        "Farm.isOpen",
        [](int cell) -> std::optional<std::string> {
            FarmCenterScript* farm = FarmCenterScript::Instance();
            if (!farm || !FarmCenterScript::IsCell(cell)) return std::nullopt;
            return ValueRegistry::Format(farm->isOpenCells[static_cast<size_t>(cell)]);
        },
        [](int cell, const std::string& text) {
            FarmCenterScript* farm = FarmCenterScript::Instance();
            bool open = false;
            // The text is parsed into a local first, so one that is no boolean leaves the cell as
            // it was.
            if (!farm || !FarmCenterScript::IsCell(cell) || !ValueRegistry::Parse(text, open)) return false;
            farm->isOpenCells[static_cast<size_t>(cell)] = open;
            // The ground is drawn from this flag, so the view has to be told that it changed.
            farm->RequestRedraw();
            return true;
        });
}
}  // namespace

void ExposeFarmValues() {
    ExposeCells();
    // Assigning a default FarmState sets the selected cell back to -1 and the warning to false in
    // one go.
    ProcessValues::ResetOnly("FarmState", [] { farmState = {}; });
    // Despite the name it is published under, the flag belongs to farmState, so it can be read
    // without a running farm.
    ProcessValues::DeclareField("FarmCenterScript.isNeedWarning", farmState, &FarmState::isNeedWarning);
    ProcessValues::ResetOnly("FarmCenterScript.hidden", &FarmCenterScript::ResetHidden);
    ProcessValues::ResetOnly("PlantControlScript.hidden", &PlantControlScript::ResetHidden);
    ExposeFarm("isCansick", [](const FarmCenterScript& f) { return f.isCansick; });
    ExposeFarm("randValue", [](const FarmCenterScript& f) { return f.randValue; });
    ExposeFarm("idNeedUpdate", [](const FarmCenterScript& f) { return f.idNeedUpdate; });
    ExposeFarm("textHarvest", [](const FarmCenterScript& f) { return f.textHarvest; });
    // Breeds 1, 2 and 6 read as "1;2;6", an empty list as an empty text.
    ExposeFarm("idBreedsSorted", [](const FarmCenterScript& f) { return Joined(f.idBreedsSorted); });
    ExposeFarm("countElementField", [](const FarmCenterScript& f) { return f.countElementField; });
    ExposeFarm("countElementCage1", [](const FarmCenterScript& f) { return f.countElementCage1; });
    ExposeFarm("countElementCage2", [](const FarmCenterScript& f) { return f.countElementCage2; });
    // The index counts from 0 while group numbers count from 1: index 0 is the plots, index 2 the
    // ponds. A currentNumber of 4 at level 2 reads "4-2".
    ValueRegistry::ExposeIndexed("FarmCenterScript.fieldFarms", [](int i) -> std::optional<std::string> {
        FarmCenterScript* farm = FarmCenterScript::Instance();
        if (!farm || i < 0 || i >= FarmCenterScript::kGroups) return std::nullopt;
        const FieldFarm& field = farm->fieldFarms[static_cast<size_t>(i)];
        return std::to_string(field.currentNumber) + "-" + std::to_string(field.currentLevel);
    });
    ProcessValues::DeclareField("PlantControlScript.breedSelected", farmState, &FarmState::breedSelected);
    ValueRegistry::Expose("PlantControlScript.indexPopup", [] {
        PlantControlScript* view = PlantControlScript::Instance();
        return view ? std::to_string(view->indexPopup) : std::string("(none)");
    });
    ValueRegistry::Expose("CameracontrollerScript.position", [] {
        CameraControllerScript* camera = CameraControllerScript::Instance();
        if (!camera) return std::string("(none)");
        return ValueRegistry::Format(camera->GetNode().position.x) + ";" + ValueRegistry::Format(camera->GetNode().position.y);
    });
    // The class offers no instance pointer, so its script is reached through the node named
    // "Scenery"; with that node renamed the value would read "(none)".
    ValueRegistry::Expose("FarmUpgradeImageScript.levelUpgrade", [] {
        platform::Node* scenery = platform::Node::FindByName("Scenery");
        auto* script = scenery ? scenery->GetComponent<FarmUpgradeImageScript>() : nullptr;
        return script ? std::to_string(script->levelUpgrade) : std::string("(none)");
    });
}
