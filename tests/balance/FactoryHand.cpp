/*
 * Plays the factory for the bot: each round unlocks a spot if the mission asks for it, buys
 * machines, then repairs or fills the machines position by position. Decisions are read straight
 * from the game's state and from ProductPlan, but everything is carried out by taps through
 * BotHands, so the game's own rules and prices apply. After a purchase or a queued product the
 * state is read again to see whether the tap worked. Positions count from 1, which leaves 0 free
 * to mean none.
 */
#include "FactoryHand.hpp"

#include <algorithm>

#include "factory/ClickBackGround.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/FactoryState.hpp"
#include "factory/MachineController.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/SceneManager.hpp"
#include "profile/ProfileState.hpp"

#include "BotHands.hpp"
#include "ProductPlan.hpp"

namespace balance {

namespace {
constexpr float kPopupSeconds = 0.5f;  // a popup opens or shrinks away
const std::string kFloor = "UI Root/Factory/World";
constexpr int kFirstUnlockMission = 8;
}  // namespace

// The machine keeps its type counted from 0.
int FactoryHand::TypeOf(const MachineController& machine) { return machine.idMachineType + 1; }

std::string FactoryHand::CellPath(int position) { return kFloor + "/ButtonBG/" + std::to_string(position); }

std::string FactoryHand::MachinePath(const MachineController& machine) {
    // A machine at position 3 with idMachineType 1 is found under "Machines/Position3/Machine2".
    return kFloor + "/Machines/Position" + std::to_string(machine.idMachinePosition) + "/Machine" + std::to_string(TypeOf(machine));
}

void FactoryHand::Round() {
    // Without a factory controller there is nothing to tap, so the round is skipped.
    if (!FactoryScenesController::Instance()) return;
    UnlockSpotsForTargets();
    BuyMachines();
    for (int position = 1; position <= FactoryScenesController::kPositions && !hands_.Stopped(); ++position) TendMachine(position);
}

void FactoryHand::UnlockSpotsForTargets() {
    const PositionUnLockInData& spots = missionState.records.factoryDataMission.positionUnlock;
    // With a target of 2 and 1 spot unlocked this goes on; at 2 of 2 it stops, so no diamonds go
    // on spots the mission does not ask for.
    if (profileState.player.mission < kFirstUnlockMission || spots.targetPositionUnlock <= spots.currentNumber) return;
    if (profileState.player.diamond < 1) return;
    for (int position = 1; position <= FactoryScenesController::kPositions; ++position) {
        platform::Node* node = platform::SceneManager::FindPath(CellPath(position));
        auto* cell = node ? node->GetComponent<ClickBackGround>() : nullptr;
        if (!cell || cell->isUnLock) continue;
        hands_.Tap(CellPath(position));
        hands_.Wait(kPopupSeconds);
        if (hands_.Exists("UI Root/PanelComfirmUnlock/Main/Ok")) {
            hands_.Tap("UI Root/PanelComfirmUnlock/Main/Ok");
            hands_.Wait(kPopupSeconds);
        }
        // At most one spot is tried in a round, whether or not the question came up; the next
        // round reads the counters afresh.
        return;
    }
}

// Returns indexes into machinedatas, not machine types. Machines the mission counts come first,
// then those the product plan lacks, so money goes to the targets before the rest.
std::vector<int> FactoryHand::EntriesToBuy() const {
    const auto& entries = missionState.records.factoryDataMission.machinedatas;
    std::vector<int> owned;
    for (int position = 1; position <= FactoryScenesController::kPositions; ++position)
        if (MachineController* machine = FactoryScenesController::MachineAt(position)) owned.push_back(TypeOf(*machine));
    std::vector<int> wanted;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].targetNumber > entries[i].currentNumber) wanted.push_back(static_cast<int>(i));
    for (int type : ProductPlan::Now().MissingMachineTypes(owned)) {
        auto entry = std::find_if(entries.begin(), entries.end(), [type](const MachineInData& m) { return m.iDMachine == type; });
        int index = static_cast<int>(entry - entries.begin());
        // A type the mission doesn't offer is left out, and an entry already wanted for a target
        // is not listed twice.
        if (entry != entries.end() && std::find(wanted.begin(), wanted.end(), index) == wanted.end()) wanted.push_back(index);
    }
    return wanted;
}

void FactoryHand::BuyMachines() {
    for (int entry : EntriesToBuy()) {
        if (hands_.Stopped()) return;
        const MachineInData& data = missionState.records.factoryDataMission.machinedatas[static_cast<size_t>(entry)];
        // Too dear now, but a later entry may be cheaper, so the loop goes on; a purchase that
        // fails, in contrast, ends the buying for this round.
        if (FactoryScenesController::MachinePrice(data.iDMachine) > levelState.dollar) continue;
        if (!BuyOn(entry)) return;
    }
}

bool FactoryHand::BuyOn(int entry) {
    int position = FreeOpenPosition();
    if (position == 0) return false;
    hands_.Tap(CellPath(position));
    hands_.Wait(kPopupSeconds);
    // The ring's buttons are numbered by entry, which is why the index is handed down rather than
    // the type.
    hands_.Tap(CellPath(position) + "/Cicle/buttonView/Button" + std::to_string(entry));
    hands_.Wait(kPopupSeconds);
    // Closes the money-exchange offer if the purchase raised it, so that it doesn't cover the taps
    // that follow.
    hands_.CancelStrayPanels();
    // Judged by the machine standing there, not by the taps, which may have landed on something
    // else.
    return FactoryScenesController::HasMachine(position);
}

int FactoryHand::FreeOpenPosition() {
    for (int position = 1; position <= FactoryScenesController::kPositions; ++position) {
        platform::Node* node = platform::SceneManager::FindPath(CellPath(position));
        auto* cell = node ? node->GetComponent<ClickBackGround>() : nullptr;
        if (cell && cell->isUnLock && !FactoryScenesController::HasMachine(position)) return position;
    }
    return 0;
}

void FactoryHand::TendMachine(int position) {
    MachineController* machine = FactoryScenesController::MachineAt(position);
    if (!machine) return;
    std::string path = MachinePath(*machine);
    if (machine->isFail) {
        // One tap asks for the repair; a machine already under repair is left alone, and a broken
        // one gets no products in this round.
        if (!machine->isRepairing) {
            hands_.Tap(path);
            hands_.Wait(0.2f);
        }
        return;
    }
    // Checked before the tap, so the popup is not opened for a full queue or when nothing can be
    // made.
    if (static_cast<int>(machine->IDProductQueue.size()) >= machine->QueueLimit() || NextProduct(*machine) == 0) return;
    hands_.Tap(path);
    hands_.Wait(kPopupSeconds);
    // Asked again after each product, since what was just queued may change both the stock and
    // what the plan still wants.
    for (int product = NextProduct(*machine); product != 0 && !hands_.Stopped(); product = NextProduct(*machine)) {
        size_t before = machine->IDProductQueue.size();
        if (static_cast<int>(before) >= machine->QueueLimit() || machine->isFail) break;
        hands_.Tap(path + "/buttonView/Button" + std::to_string(ButtonOfProduct(*machine, product)));
        hands_.Wait(0.1f);
        // Also keeps the loop from tapping forever, as NextProduct would go on naming the same
        // product.
        if (machine->IDProductQueue.size() == before) break;  // the tap did not queue: leave it
    }
    // The popup stays open: the next machine tapped or leaving the factory closes it. (The ring's
    // centre lies under the machine, and the floor's centre may lie under another popup's button.)
}

// Takes the first product in the plan's order that the machine's level allows and the stock
// covers; 0 means there is none.
int FactoryHand::NextProduct(const MachineController& machine) {
    ProductPlan plan = ProductPlan::Now();
    for (int product : plan.WantedFrom(TypeOf(machine))) {
        const ProductInformation* recipe = ProductPlan::Recipe(product);
        if (recipe && machine.levelMachine >= recipe->levelMachineUnlock && MaterialsInStock(product)) return product;
    }
    return 0;
}

int FactoryHand::ButtonOfProduct(const MachineController& machine, int productId) {
    // The popup lists the type's products from the lowest unlock level: the list read backwards.
    const auto& allowed = factoryState.ListProductAllowedOfMachine[static_cast<size_t>(machine.idMachineType)];
    // With three products listed, the one at index 0 has Button2 and the one at index 2 has
    // Button0.
    for (size_t i = 0; i < allowed.size(); ++i)
        if (allowed[i].iDType == productId) return static_cast<int>(allowed.size() - 1 - i);
    return 0;
}

bool FactoryHand::MaterialsInStock(int productId) {
    const ProductInformation* recipe = ProductPlan::Recipe(productId);
    // A product without a recipe, or whose recipe names no materials, counts as not makeable.
    if (!recipe || recipe->MaterialCount() == 0) return false;
    // Material ids count from 1 and the stock from 0: a recipe asking 2 of material 3 needs
    // arrayMaterials[2] to be at least 2. One short material is enough to refuse.
    for (int i = 0; i < recipe->MaterialCount(); ++i)
        if (levelState.arrayMaterials[static_cast<size_t>(recipe->Material(i) - 1)] < recipe->Quantity(i)) return false;
    return true;
}

}  // namespace balance
