/*
 * Runs the technology popup from offer to purchase. Open builds the offer from the mission's
 * records, fills the icons and selects the first object; Select and SetDataButtonItem then keep
 * the chosen id, level, maximum and cost in fields that Upgrade_Click relies on. A paid upgrade
 * marks the house busy and starts a TimerController, which raises the level itself when it ends.
 * UpdateDialog closes the popup shortly after the purchase, and the tutorial's steps limit which
 * taps count.
 */
#include "town/TechnologyController.hpp"

#include <algorithm>
#include <set>

#include "common/CreateAndControlPanelHelp.hpp"
#include "common/GameCalls.hpp"
#include "common/SoundNames.hpp"
#include "common/TutorialPointer.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "profile/AudioControl.hpp"
#include "town/ItemTechnologyController.hpp"
#include "town/TimerController.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"
#include "town/TownTextKeys.hpp"
#include "town/TownTutorial.hpp"
#include "town/TownUi.hpp"

using platform::Node;

namespace {
// A level outside 1 to 4 borrows the nearest picture: object 2 at level 0 uses "02_1", at level 5
// "02_4".
std::string Picture(int id, int level) {
    // Plot kinds and machine types have four level pictures each.
    return "Town/TechnogyItemResult/0" + std::to_string(id) + "_" + std::to_string(std::clamp(level, 1, 4));
}

// Ids count from 1 while the list counts from 0. An id outside the catalogue gives nullptr, which
// callers must check before using the record.
const Technology* Record(int id) {
    const auto& records = townState.scenes.ListTechnologyData;
    if (id < 1 || id > static_cast<int>(records.size())) return nullptr;
    return &records[static_cast<size_t>(id - 1)];
}
}  // namespace

// Each object is pushed to all three lists or to none, because the other methods read them with
// one shared index.
TechnologyController::Offer TechnologyController::ReadID(const std::vector<FieldFarm>& fields, const std::vector<MachineInData>& machines,
                                                         const std::vector<int>& machinesOwned) {
    Offer offer;
    for (const auto& field : fields) {
        offer.iDChange.push_back(field.idField);
        offer.levelOfObject.push_back(field.currentLevel);
        offer.levelMax.push_back(field.maxLevel);
    }
    // The set drops duplicates and sorts: owned types 5, 2, 5 are offered as 2 then 5, with object
    // ids 5 and 8.
    for (int type : std::set<int>(machinesOwned.begin(), machinesOwned.end())) {
        // One object per type: its first mission entry, as the upgrade applies to it.
        auto entry = std::find_if(machines.begin(), machines.end(), [type](const auto& m) { return m.iDMachine == type; });
        // An owned type without a mission entry has no level to raise, so it is not offered.
        if (entry == machines.end()) continue;
        offer.iDChange.push_back(type + 3);
        offer.levelOfObject.push_back(entry->currentLevel);
        offer.levelMax.push_back(entry->maxLevel);
    }
    return offer;
}

// With cost 100, deltaCost 20 and 4 units, level 2 costs 400, level 3 costs (100 + 20) x 4 = 480
// and level 4 costs (100 + 40) x 4 = 560.
int TechnologyController::Price(const Technology& record, int level, int units) {
    int extra = level >= 3 ? record.deltaCost * (level - 2) : 0;
    return (record.cost + extra) * units;
}

// Ids up to 3 are looked up among the plot kinds; higher ones have 3 taken off to get the machine
// type, so id 5 counts machines of type 2. The first matching entry decides, and no match gives 0.
int TechnologyController::Units(int objectId) {
    if (objectId <= 3) {
        for (const auto& field : missionState.records.farmDataMission.fieldFarms)
            if (field.idField == objectId) return field.currentNumber;
        return 0;
    }
    for (const auto& machine : missionState.records.factoryDataMission.machinedatas)
        if (machine.iDMachine == objectId - 3) return machine.currentNumber;
    return 0;
}

void TechnologyController::Open() {
    isUpgrade = false;
    TownUi::SetLabel(GetNode(), "Main/Title/Label", TownScenesController::Text(TownTextKey::TECHNOLOGY));
    TownUi::SetLabel(GetNode(), "Main/Details/Upgrade/Label", TownScenesController::Text(TownTextKey::Upgrade));
    // The offer is rebuilt at each opening, so levels raised by research since the last one show
    // up here.
    offer = ReadID(missionState.records.farmDataMission.fieldFarms, missionState.records.factoryDataMission.machinedatas,
                   GameCalls::FactoryMachinesOwned());
    CreateIcon();
    // With nothing on offer the selection fields keep their former values.
    if (!offer.iDChange.empty()) {
        iDSelected = offer.iDChange[0];
        SetDataButtonItem(offer.iDChange[0], offer.levelOfObject[0], offer.levelMax[0]);
    }
}

// Writes the offer into the fixed icon nodes and hides the spare ones. Offers beyond kIcons stay
// in the lists but get no icon.
void TechnologyController::CreateIcon() {
    for (int i = 0; i < kIcons; ++i) {
        Node* icon = GetNode().Find("Main/Icons/Icon" + std::to_string(i));
        if (!icon) continue;
        bool shown = i < static_cast<int>(offer.iDChange.size());
        icon->SetActive(shown);
        if (!shown) continue;
        size_t k = static_cast<size_t>(i);
        int id = offer.iDChange[k];
        TownUi::SetImage(*icon, "Picture", Picture(id, offer.levelOfObject[k]));
        if (const Technology* record = Record(id)) TownUi::SetLabel(*icon, "Label", TownScenesController::Text(record->name));
        // The button carries its own copy of id, level and maximum, the same three values Select
        // takes.
        if (auto* item = icon->GetComponent<ItemTechnologyController>()) {
            item->iDButton = id;
            item->levelObject = offer.levelOfObject[k];
            item->maxLevel = offer.levelMax[k];
        }
    }
}

void TechnologyController::SetDataButtonItem(int id, int level, int max) {
    iDSelected = id;
    levelSelected = level;
    maxSelected = max;
    const Technology* record = Record(id);
    // An object without a catalogue record has no price, so it is shown like one at its maximum.
    bool canUpgrade = level < max && record;
    TownUi::SetActive(GetNode(), "Main/Details", canUpgrade);
    TownUi::SetActive(GetNode(), "Main/MaxLevel", !canUpgrade);
    TownUi::SetLabel(GetNode(), "Main/MaxLevel", TownScenesController::Text(TownTextKey::MaxLevel));
    TownUi::SetImage(GetNode(), "Main/Object", Picture(id, level));
    if (record) TownUi::SetLabel(GetNode(), "Main/ObjectName", TownScenesController::Text(record->name));
    TownUi::SetLabel(GetNode(), "Main/ObjectLevel", TownScenesController::Text(TownTextKey::Level) + std::to_string(level));
    // Leaves cost as it was for the previous object; Upgrade_Click refuses an id without a record,
    // so that old cost is not charged.
    if (!record) return;
    bool machine = id >= 4;
    TownUi::SetLabel(GetNode(), "Main/Details/Gain",
                     TownScenesController::Text(machine ? TownTextKey::Queue : TownTextKey::Productivity) + " + 2");
    if (machine && level < 4) {
        // The list starts at level 1: a machine at level 2 reads newProducts[1], the product it
        // gains on reaching level 3. Zero counts as no product, like a negative entry.
        int product = record->newProducts[static_cast<size_t>(std::clamp(level, 1, 3) - 1)];
        TownUi::SetActive(GetNode(), "Main/Details/NewProduct", product > 0);
        if (product > 0) TownUi::SetImage(GetNode(), "Main/Details/NewProduct", "Goods/product/" + std::to_string(product));
    } else if (!machine) {
        TownUi::SetActive(GetNode(), "Main/Details/NewProduct", false);
    }
    // Kept in the field so that Upgrade_Click charges the same amount as the label shows.
    cost = Price(*record, level, Units(id));
    TownUi::SetLabel(GetNode(), "Main/Details/Next",
                     TownScenesController::Text(TownTextKey::NextLevel) + " " + TownScenesController::Text(TownTextKey::Level) +
                         std::to_string(level + 1));
    TownUi::SetLabel(GetNode(), "Main/Details/Cost",
                     TownScenesController::Text(TownTextKey::Cost) + " " + CommonObjectScript::MoneyText(cost));
}

// In a tutorial only the tap on object 1 at the icon step passes; it moves the tutorial to the
// upgrade step before the details change. Any other tap is dropped without a sound.
void TechnologyController::Select(int id, int level, int max) {
    if (TownTutorial::Runs()) {
        if (!TownTutorial::At(kTutorialMission, kIconStep) || id != kTutorialObject) return;
        CreateAndControlPanelHelp::SetStep(kUpgradeStep);
    }
    AudioControl::DPlaySound(SoundName::Click1);
    SetDataButtonItem(id, level, max);
}

// A running tutorial keeps the popup open; UpdateDialog calls Close directly and is not held back
// by this.
void TechnologyController::Close_Click() {
    if (!TownTutorial::Runs()) Close();
}

void TechnologyController::Closed() {
    isUpgrade = false;
    if (TownTutorial::At(kTutorialMission, kUpgradeStep)) CreateAndControlPanelHelp::SetStep(kUpgradeStep + 1);
}

// Puts the ring and hand on the spot named by path and clears them from the other one. An empty
// path matches neither, so it clears both.
void TechnologyController::PointAt(const char* path) {
    for (const char* spot : {"Main/Icons/Icon0", "Main/Details/Upgrade"})
        if (Node* node = GetNode().Find(spot)) {
            if (std::string(spot) != path) {
                TutorialPointer::RemoveAll(*node);
                continue;
            }
            TutorialPointer::Show(*node, TutorialPointer::kCircle, kRingOnButton);
            TutorialPointer::Show(*node, TutorialPointer::kHand, 1);
        }
}

void TechnologyController::Upgrade_Click() {
    if (TownTutorial::Runs() && !TownTutorial::At(kTutorialMission, kUpgradeStep)) return;
    AudioControl::DPlaySound(SoundName::Click1);
    // Every refusal must come before Pay, so that a refused upgrade is not charged. isUpgrade
    // blocks a second tap in the 0.8 s before the popup closes.
    if (isUpgrade || Closing() || levelSelected >= maxSelected || !Record(iDSelected)) return;
    if (!CommonObjectScript::Pay(cost, [this] { Close_Click(); })) return;
    timeDelay = kCloseDelay;
    timeCount = 0;
    // Stays set through the research and its waiting result; TechnologyResultController::Closed
    // clears it.
    townState.scenes.townsBusy[TownScenesController::kTechnology] = true;
    isUpgrade = true;
    // With MachineGuide the timer starts at 0 s, so its count has already reached its time at the
    // first Update in the level.
    float seconds = DialogShop::IsBought(ShopItem::MachineGuide) ? 0 : kResearchSeconds;
    // The object id fills both range arguments; for this kind the timer reads only maxRation.
    TimerController::Begin(TimerController::kTechnology, seconds, iDSelected, iDSelected);
}

void TechnologyController::UpdateDialog() {
    if (TownTutorial::At(kTutorialMission, kIconStep)) PointAt("Main/Icons/Icon0");
    // Once the upgrade is bought the empty path removes the pointer, while the step itself changes
    // only in Closed.
    if (TownTutorial::At(kTutorialMission, kUpgradeStep)) PointAt(isUpgrade ? "" : "Main/Details/Upgrade");
    if (!isUpgrade || Closing()) return;
    timeCount += platform::Time::state.deltaTime;
    if (timeCount >= timeDelay) Close();
}
