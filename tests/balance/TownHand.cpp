/*
 * Runs the good player's errands in town: staff, training, lottery spins, technology upgrades,
 * supermarket purchases and advertising. For each errand a query reads the mission's records and
 * the live state and says what is due, and an action then taps through that building's popup.
 * HasErrand and Round share these queries, so what makes a visit worthwhile is also what gets done
 * there. The queries return a kind, an index or a flag, with 0, -1 or false for nothing due.
 */
#include "TownHand.hpp"

#include <algorithm>

#include "common/GameCalls.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/SceneManager.hpp"
#include "profile/ProfileState.hpp"
#include "store/ShopCenterScript.hpp"
#include "store/StoreState.hpp"
#include "town/TechnologyController.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"

#include "BotHands.hpp"
#include "GoodPlayer.hpp"
#include "ProductPlan.hpp"

namespace balance {

namespace {
constexpr float kPopupSeconds = 0.6f;
// Covers the wheel's turn, so that the award is looked for only after it.
constexpr float kSpinSeconds = 5.5f;
constexpr int kStaffHouse = TownScenesController::kStaffHouse;
constexpr int kLottery = TownScenesController::kLottery;
constexpr int kTechnology = TownScenesController::kTechnology;
constexpr int kMultimedia = TownScenesController::kMultimedia;
constexpr int kSupermarket = TownScenesController::kSupermarket;
constexpr size_t kShelfSlots = 8;
constexpr float kBuyWhilePlayLeft = 0.8f;  // share of the days still to play
constexpr int kUnitsAVisit = 3;
// Money that must be on hand before each supermarket purchase, whatever the item costs.
constexpr int kSupermarketReserve = 500;
constexpr int kPlotKinds = 3;  // technology ids 1-3 are plot kinds, 4-7 machine types 1-4

// Extra customers come in a burst at the campaign's end and then spread over the play left:
// too late in the play they cannot all be served.
constexpr float kAdvertiseWhilePlayLeft = 0.3f;
// Money that must be left after paying for the campaign: one costing 300 needs 1300 on hand.
constexpr int kAdvertisingReserve = 1000;
// A campaign costs more than the extra customers it brings pay once the factory is the
// bottleneck (measured): it is for a sale total that needs more customers than will come.
constexpr float kSalesPerCustomer = 0.8f;

bool BuildingOpen(int id) {
    const auto& open = missionState.records.townDataMission.buildingsOpen;
    return std::find(open.begin(), open.end(), id) != open.end();
}

// Compares the sales still owed with what the customers yet to come should buy. With 10 bonus
// customers, a maximum of 100 and a share of 0.5 still to come, 60 customers give 48 sales, so 50
// owed sales call for advertising and 45 do not.
bool SalesNeedMoreCustomers() {
    const ShopDataMission& shop = missionState.records.shopDataMission;
    ShopCenterScript* store = ShopCenterScript::Instance();
    if (shop.targetSells <= shop.currentNumber || !store) return false;
    float toCome = static_cast<float>(storeState.arrivals.bonusCustomer) +
                   static_cast<float>(storeState.arrivals.maxCustomer) * GoodPlayer::CustomersStillToComeShare(store->valpercent);
    return static_cast<float>(shop.targetSells - shop.currentNumber) > kSalesPerCustomer * toCome;
}
}  // namespace

std::string TownHand::House(int house) { return "UI Root/Town/Houses/House" + std::to_string(house); }
std::string TownHand::Popup(const std::string& path) { return "UI Root/Town/Popups/" + path; }

// Besides the errands Round carries out, an unread media list and waiting popups also count as
// reasons to go.
bool TownHand::HasErrand() const {
    // A technology building at work cannot take another upgrade, so an owed one is no errand until
    // it is free.
    bool upgrade = UpgradeOwed() >= 0 && !townState.scenes.townsBusy[kTechnology];
    return StaffWanted() || TrainingOwed() != 0 || SpinsOwed() || upgrade || ShelfToBuyFrom() >= 0 || MediumToRun() >= 0 || MediaUnread() ||
           !townState.scenes.queuePopup.empty();
}

void TownHand::Round() {
    // Result panels are closed before the first errand, so that they do not stand over the houses,
    // and again at the end for those that appeared meanwhile.
    CloseResults();
    // Each condition is asked just before its errand and not once at the top, because an earlier
    // errand may have changed staff, money or what is owed. Hiring precedes training, since only
    // hired staff can be trained.
    if (StaffWanted()) HireStaff();
    if (int kind = TrainingOwed()) UseStaffHouse(kind);
    if (SpinsOwed()) SpinWheel();
    if (UpgradeOwed() >= 0 && !townState.scenes.townsBusy[kTechnology]) BuyUpgrade();
    if (ShelfToBuyFrom() >= 0) BuyAtSupermarket();
    if (MediumToRun() >= 0) RunAdvertising();
    CloseResults();
}

// One staff member is enough unless trainings are owed; then one is wanted for each training still
// missing. A target of 3 with 1 done asks for 2 staff. The number of counters is the upper limit.
bool TownHand::StaffWanted() {
    ShopCenterScript* shop = ShopCenterScript::Instance();
    const TownDataMission& town = missionState.records.townDataMission;
    if (!shop || !BuildingOpen(kStaffHouse) || shop->numberOfStaff >= ShopCenterScript::kCounters) return false;
    bool unhired = std::any_of(town.staffsData.begin(), town.staffsData.end(), [](const StaffData& staff) { return !staff.isHired; });
    int needed = std::max(1, town.targetTraning.targetNumber - town.targetTraning.currentNumber);
    return unhired && shop->numberOfStaff < needed;
}

// Returns the kind of the first hired staff member whose training can count, or 0. Nothing is owed
// while a training is running (indexTraining is 0 or more).
int TownHand::TrainingOwed() {
    ShopCenterScript* shop = ShopCenterScript::Instance();
    const TargetTraining& target = missionState.records.townDataMission.targetTraning;
    if (!shop || !BuildingOpen(kStaffHouse) || target.targetNumber <= target.currentNumber || shop->indexTraining >= 0) return 0;
    for (const Staff& staff : shop->staffDatas) {
        // Staff already at the target level are passed over, and the check on maxLevel below
        // passes over those who can rise no further.
        if (!staff.IsHired() || staff.levelStaff >= target.targetLevel) continue;
        const StaffData& record = shop->StaffRecord(staff.typeStaff);
        if (record.maxLevel > staff.levelStaff) return staff.typeStaff;
    }
    return 0;
}

bool TownHand::SpinsOwed() {
    const TownDataMission& town = missionState.records.townDataMission;
    if (!BuildingOpen(kLottery) || town.targetNumberLoterry <= town.currentNumber) return false;
    // At a count of 0 no diamonds are needed; after that the player must hold at least as many as
    // the count, so a count of 2 with 1 diamond ends the spinning.
    return townState.lottery.countSpin == 0 || profileState.player.diamond >= townState.lottery.countSpin;
}

// Returns the position of the icon in the offer, not the technology id, because BuyUpgrade names
// the icon node by position. The offer's lists run in parallel, so k stands for the same object in
// each.
int TownHand::UpgradeOwed() {
    if (!BuildingOpen(kTechnology)) return -1;
    const auto& fields = missionState.records.farmDataMission.fieldFarms;
    const auto& machines = missionState.records.factoryDataMission.machinedatas;
    TechnologyController::Offer offer = TechnologyController::ReadID(fields, machines, GameCalls::FactoryMachinesOwned());
    for (size_t k = 0; k < offer.iDChange.size(); ++k) {
        int id = offer.iDChange[k];
        if (offer.levelOfObject[k] >= offer.levelMax[k]) continue;
        // An object the mission sets no level for counts as wanting level 1, so it is upgraded
        // only from level 0.
        int target = 1;
        if (id <= kPlotKinds) {
            for (const FieldFarm& field : fields)
                if (field.idField == id) target = field.targetLevel;
        } else {
            // Machine ids are shifted by the plot kinds: id 5 is machine type 2.
            auto entry =
                std::find_if(machines.begin(), machines.end(), [id](const MachineInData& m) { return m.iDMachine == id - kPlotKinds; });
            if (entry != machines.end()) target = entry->targetLevel;
        }
        if (offer.levelOfObject[k] < target) return static_cast<int>(k);
    }
    return -1;
}

int TownHand::ShelfToBuyFrom() {
    if (!BuildingOpen(kSupermarket)) return -1;
    // The share of the mission's time still left, with max keeping a zero total from dividing.
    // With 10 days in all and 9 left it is 0.9, above 0.8, so the supermarket waits and the
    // player's own production gets the first chance.
    float playLeft = levelState.maxTimeOfMission / static_cast<float>(std::max(1, missionState.records.targetCommon.maxTime));
    if (playLeft > kBuyWhilePlayLeft) return -1;
    ProductPlan plan = ProductPlan::Now();
    const auto& shelf = missionState.records.townDataMission.itemsInShop;
    // Picks the first slot whose product a sale target still lacks and of which none is in stock.
    // Product ids start at 7, so id 7 is entry 0 of the stock array.
    for (size_t slot = 0; slot < shelf.size() && slot < kShelfSlots; ++slot)
        if (plan.SaleShortfall(shelf[slot]) > 0 && levelState.arrayProducts[static_cast<size_t>(shelf[slot] - 7)] == 0 &&
            levelState.dollar >= kSupermarketReserve)
            return static_cast<int>(slot);
    return -1;
}

// While the list is empty, MediumToRun finds every type out of range and can choose nothing, so
// this has to count as an errand of its own.
bool TownHand::MediaUnread() { return BuildingOpen(kMultimedia) && townState.scenes.ListMultimediaInformation.empty(); }

// Picks the medium with the highest sum of its two ratios for each unit of money. Ratios of 10 and
// 20 at a cost of 300 give 0.1, which beats 20 and 30 at a cost of 1000 with 0.05. On a tie the
// one listed first stays.
int TownHand::MediumToRun() {
    if (!BuildingOpen(kMultimedia) || townState.scenes.townsBusy[kMultimedia]) return -1;
    float playLeft = levelState.maxTimeOfMission / static_cast<float>(std::max(1, missionState.records.targetCommon.maxTime));
    if (playLeft <= kAdvertiseWhilePlayLeft || !SalesNeedMoreCustomers()) return -1;
    const auto& media = townState.scenes.ListMultimediaInformation;
    int best = -1;
    float bestValue = 0;
    for (int type : missionState.records.townDataMission.typesMedia) {
        if (type < 0 || static_cast<size_t>(type) >= media.size()) continue;
        const MultimediaInformation& medium = media[static_cast<size_t>(type)];
        // Leaving out a cost of 0 also protects the division below.
        if (medium.cost <= 0 || medium.cost + kAdvertisingReserve > levelState.dollar) continue;
        float value = static_cast<float>(medium.minRation + medium.maxRation) / static_cast<float>(medium.cost);
        if (value > bestValue) {
            best = type;
            bestValue = value;
        }
    }
    return best;
}

void TownHand::RunAdvertising() {
    // Chosen before the popup opens; the type number is part of the name of the node tapped below.
    int type = MediumToRun();
    hands_.Tap(House(kMultimedia));
    hands_.Wait(kPopupSeconds);
    hands_.Tap(Popup("PopupMultimedia/Main/Types/Type" + std::to_string(type)));
    hands_.Wait(0.2f);
    hands_.Tap(Popup("PopupMultimedia/Main/Details/Apply"));
    hands_.Wait(1.5f);  // closes itself once the campaign starts
    hands_.CancelStrayPanels();
    // If the popup is still there after the wait, it is closed by hand so that it does not cover
    // the next errand.
    if (hands_.Exists(Popup("PopupMultimedia/Main/Close"))) {
        hands_.Tap(Popup("PopupMultimedia/Main/Close"));
        hands_.Wait(kPopupSeconds);
    }
}

void TownHand::BuyAtSupermarket() {
    hands_.Tap(House(kSupermarket));
    hands_.Wait(kPopupSeconds);
    // The shelf is asked again after each tap, so the loop moves on to another product, or ends,
    // as soon as stock, money or need has changed. It makes at most three taps a visit.
    for (int slot = ShelfToBuyFrom(), bought = 0; slot >= 0 && bought < kUnitsAVisit && !hands_.Stopped();
         slot = ShelfToBuyFrom(), ++bought) {
        hands_.Tap(Popup("PopupSupermarket/Main/Shelf/Slot" + std::to_string(slot)));
        hands_.Wait(0.2f);
    }
    hands_.CancelStrayPanels();
    if (hands_.Exists(Popup("PopupSupermarket/Main/Close"))) hands_.Tap(Popup("PopupSupermarket/Main/Close"));
    hands_.Wait(kPopupSeconds);
}

void TownHand::CloseResults() {
    // Each panel is looked for by name and tapped only if it exists, so calling this with nothing
    // open costs no game time.
    for (const char* result : {"TechnogyResult", "MultimediaResult", "MaketResearchResult"}) {
        std::string button = std::string("UI Root/Results/") + result + "/Main/Button";
        if (hands_.Exists(button)) {
            hands_.Tap(button);
            hands_.Wait(kPopupSeconds);
        }
    }
}

void TownHand::HireStaff() {
    // The kind least often in trouble that the mission offers: the higher kinds.
    int kind = 0;
    for (const StaffData& staff : missionState.records.townDataMission.staffsData)
        if (!staff.isHired && staff.idStaff > kind) kind = staff.idStaff;
    if (kind != 0) UseStaffHouse(kind);
}

void TownHand::UseStaffHouse(int kind) {
    // The house's one button hires a kind not yet hired and trains a hired one.
    hands_.Tap(House(kStaffHouse));
    hands_.Wait(kPopupSeconds);
    // The kind has to be selected first, because the action button in the details works on the
    // selected one.
    hands_.Tap(Popup("PopupStaffHouse/Main/List/Staff" + std::to_string(kind)));
    hands_.Wait(0.2f);
    hands_.Tap(Popup("PopupStaffHouse/Main/Details/Action"));
    hands_.Wait(0.2f);
    hands_.CancelStrayPanels();
    if (hands_.Exists(Popup("PopupStaffHouse/Main/Close"))) hands_.Tap(Popup("PopupStaffHouse/Main/Close"));
    hands_.Wait(kPopupSeconds);
}

void TownHand::SpinWheel() {
    hands_.Tap(House(kLottery));
    hands_.Wait(kPopupSeconds);
    while (SpinsOwed() && !hands_.Stopped()) {
        // The mission's spin count is noted before the tap; if it has not moved afterwards, the
        // spin did not count and the loop stops instead of tapping without end.
        int before = missionState.records.townDataMission.currentNumber;
        hands_.Tap(Popup("PopupLottery/Main/Spin"));
        hands_.Wait(kSpinSeconds);
        if (hands_.Exists(Popup("PopupLottery/Main/Award"))) hands_.Tap(Popup("PopupLottery/Main/Award"));
        hands_.Wait(0.3f);
        if (missionState.records.townDataMission.currentNumber == before) break;
    }
    if (hands_.Exists(Popup("PopupLottery/Main/Close"))) hands_.Tap(Popup("PopupLottery/Main/Close"));
    hands_.Wait(kPopupSeconds);
}

// Selects the owed icon first and only then reads the cost from the popup's own controller, as the
// price belongs to the selected icon. If the money falls short or the controller is not found, the
// popup is closed without buying.
void TownHand::BuyUpgrade() {
    int icon = UpgradeOwed();
    hands_.Tap(House(kTechnology));
    hands_.Wait(kPopupSeconds);
    hands_.Tap(Popup("PopupTechnology/Main/Icons/Icon" + std::to_string(icon)));
    hands_.Wait(0.2f);
    platform::Node* node = platform::SceneManager::FindPath(Popup("PopupTechnology"));
    auto* technology = node ? node->GetComponent<TechnologyController>() : nullptr;
    if (technology && technology->cost <= levelState.dollar) {
        hands_.Tap(Popup("PopupTechnology/Main/Details/Upgrade"));
        hands_.Wait(1.5f);  // closes itself after the purchase
    } else if (hands_.Exists(Popup("PopupTechnology/Main/Close"))) {
        hands_.Tap(Popup("PopupTechnology/Main/Close"));
        hands_.Wait(kPopupSeconds);
    }
}

}  // namespace balance
