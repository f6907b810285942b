/*
 * Plays one round by fixed rules: work the machines, harvest and replant the farm, and look for
 * staff only when no counter has any. Decisions come from the mission's records and the live scene
 * controllers, and are carried out by tapping node paths through BotHands, with waits so the game
 * can react. The material shortfalls steer planting, while the mission's product list steers both
 * which machines are bought and what is queued. Nothing is remembered between rounds, so each
 * decision starts from the state the game is in.
 */
#include "SimpleRules.hpp"

#include <algorithm>

#include "factory/FactoryScenesController.hpp"
#include "factory/FactoryState.hpp"
#include "factory/MachineController.hpp"
#include "farm/FarmCenterScript.hpp"
#include "farm/PlantControlScript.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/SceneManager.hpp"
#include "store/ShopCenterScript.hpp"
#include "town/TownScenesController.hpp"

#include "BotHands.hpp"
#include "FactoryHand.hpp"
#include "FarmHand.hpp"
#include "ProductPlan.hpp"
#include "TownHand.hpp"

namespace balance {

namespace {
constexpr float kPopupSeconds = 0.5f;
constexpr float kFrameSeconds = 0.35f;

// HireStaff asks this before travelling, since the trip to town gains nothing in a mission that
// keeps the house shut.
bool StaffHouseOpen() {
    const auto& open = missionState.records.townDataMission.buildingsOpen;
    return std::find(open.begin(), open.end(), TownScenesController::kStaffHouse) != open.end();
}
}  // namespace

void SimpleRules::Round() {
    if (hands_.GoTo("Factory")) FactoryRound();
    if (hands_.GoTo("Farm")) FarmRound();
    // CounterStaffed also answers false when there is no shop instance, so it is asked again once
    // the store is shown, and only that second answer leads to a hire.
    if (!CounterStaffed() && hands_.GoTo("Store") && !CounterStaffed()) HireStaff();
}

// Adds up the need first, then takes off stock and growing crops, so a negative entry means a
// surplus. For example, a recipe taking 2 units asks for 3 * 2 = 6; 4 more to harvest for a target
// make 10; 5 in stock and a crop yielding 3 leave a shortfall of 2.
std::array<int, LevelState::kMaterialCount> SimpleRules::MaterialShortfalls() {
    std::array<int, LevelState::kMaterialCount> shortfall{};
    for (const ProductData& product : missionState.records.shopDataMission.listProducts) {
        const ProductInformation* recipe = ProductPlan::Recipe(product.idProduct);
        for (int i = 0; recipe && i < recipe->MaterialCount(); ++i) {
            // Material ids count from 1. An id of 0 wraps to a huge size_t here, so the one upper
            // bound check below rejects it as well.
            auto material = static_cast<size_t>(recipe->Material(i) - 1);
            if (material < shortfall.size()) shortfall[material] += kProductsAhead * recipe->Quantity(i);
        }
    }
    // A breed's id is also the id of its material, so harvest targets add to the same slots. A
    // target already passed adds 0 instead of lowering the need of the recipes.
    for (const BreedFarm& target : missionState.records.farmDataMission.breedsFarm) {
        auto material = static_cast<size_t>(target.idBreed - 1);
        if (material < shortfall.size()) shortfall[material] += std::max(0, target.targetNumber - target.currentNumber);
    }
    for (size_t material = 0; material < shortfall.size(); ++material) shortfall[material] -= levelState.arrayMaterials[material];
    if (FarmCenterScript* farm = FarmCenterScript::Instance())
        for (const Breed& breed : farm->listDatas)
            if (breed.idBreed >= 1 && static_cast<size_t>(breed.idBreed) <= shortfall.size())
                shortfall[static_cast<size_t>(breed.idBreed - 1)] -= breed.Yield;
    return shortfall;
}

void SimpleRules::FarmRound() {
    if (!FarmCenterScript::Instance() || !PlantControlScript::Instance()) return;
    FarmHand farm(hands_);
    // Harvesting goes first so that any cell it leaves empty can be replanted in the same round.
    farm.HarvestAndTreat();
    PlantEmptyCells();
}

void SimpleRules::PlantEmptyCells() {
    for (int cell = 0; cell < FarmCenterScript::kCells && !hands_.Stopped(); ++cell) {
        // Fetched anew for each cell, because the taps and waits for the cell before let the game
        // run on.
        FarmCenterScript* farm = FarmCenterScript::Instance();
        PlantControlScript* view = PlantControlScript::Instance();
        if (!farm || !view || !farm->isOpenCells[static_cast<size_t>(cell)] || !farm->listDatas[static_cast<size_t>(cell)].IsEmpty())
            continue;
        int group = FarmCenterScript::GroupOfCell(cell);
        // Worked out again for each cell: a crop planted a moment ago now counts with its yield,
        // so the next cell can turn to another breed once the first is covered.
        auto shortfall = MaterialShortfalls();
        bool anyShort = false;
        // A cell takes only breeds of its own group. When none of them is short, the cell is
        // passed over without opening the frame.
        for (int id = 1; id <= FarmCenterScript::kBreeds; ++id)
            anyShort = anyShort || (FarmCenterScript::GroupOfBreed(id) == group && shortfall[static_cast<size_t>(id - 1)] > 0);
        if (!anyShort) continue;
        hands_.Tap(FarmHand::Cell(cell));
        hands_.Wait(kFrameSeconds);
        // The slots are trusted only if the frame really opened for this cell. Otherwise, or when
        // nothing offered is both short and affordable, the tap goes to the background instead of
        // a breed.
        int slot = view->indexPopup == cell ? ShortestSlot(cell) : -1;
        hands_.Tap(slot >= 0 ? "UI Root/Farm/PanelPlant/KhungItem/Item" + std::to_string(slot) : "UI Root/Farm/PanelPlant/BG");
        hands_.Wait(0.1f);
        hands_.CancelStrayPanels();
    }
}

int SimpleRules::ShortestSlot(int cell) {
    PlantControlScript* view = PlantControlScript::Instance();
    auto shortfall = MaterialShortfalls();
    int group = FarmCenterScript::GroupOfCell(cell);
    // Starting at 0 with a strict comparison means a breed in surplus is never chosen and a tie
    // goes to the lower slot: shortfalls of 0, 4 and 4 give slot 1.
    int best = -1, bestShortfall = 0;
    for (size_t slot = 0; slot < view->slotBreeds.size(); ++slot) {
        int id = view->slotBreeds[slot];
        if (id < 1 || id > FarmCenterScript::kBreeds || FarmCenterScript::GroupOfBreed(id) != group) continue;
        if (view->slotPrices[slot] > levelState.dollar) continue;
        int shortBy = shortfall[static_cast<size_t>(id - 1)];
        if (shortBy > bestShortfall) {
            best = static_cast<int>(slot);
            bestShortfall = shortBy;
        }
    }
    return best;
}

void SimpleRules::FactoryRound() {
    if (!FactoryScenesController::Instance()) return;
    // Buying comes before filling, so a machine that stands by then gets its first products in the
    // same round.
    BuyOneMachineOfEachKind();
    for (int position = 1; position <= FactoryScenesController::kPositions && !hands_.Stopped(); ++position) FillQueue(position);
}

// Goes through the mission's machine entries and buys a type only if none stands on the floor,
// some mission product needs it and the money covers its price.
void SimpleRules::BuyOneMachineOfEachKind() {
    const auto& entries = missionState.records.factoryDataMission.machinedatas;
    for (size_t entry = 0; entry < entries.size() && !hands_.Stopped(); ++entry) {
        int type = entries[entry].iDMachine;
        bool owned = false;
        for (int position = 1; position <= FactoryScenesController::kPositions; ++position)
            if (MachineController* machine = FactoryScenesController::MachineAt(position))
                owned = owned || FactoryHand::TypeOf(*machine) == type;
        if (owned || MissionProductsOf(type).empty() || FactoryScenesController::MachinePrice(type) > levelState.dollar) continue;
        int position = FactoryHand::FreeOpenPosition();
        // Without a free spot no later entry could be placed either, so the whole search ends.
        if (position == 0) return;
        hands_.Tap(FactoryHand::CellPath(position));
        hands_.Wait(kPopupSeconds);
        // The buttons are numbered by the entry's place in the mission's list, not by machine
        // type.
        hands_.Tap(FactoryHand::CellPath(position) + "/Cicle/buttonView/Button" + std::to_string(entry));
        hands_.Wait(kPopupSeconds);
        hands_.CancelStrayPanels();
    }
}

void SimpleRules::FillQueue(int position) {
    MachineController* machine = FactoryScenesController::MachineAt(position);
    if (!machine) return;
    std::string path = FactoryHand::MachinePath(*machine);
    // A broken machine takes no orders this round: it gets one tap to start the repair, or none if
    // the repair is already running.
    if (machine->isFail) {
        if (!machine->isRepairing) {
            hands_.Tap(path);
            hands_.Wait(0.2f);
        }
        return;
    }
    // Checked before the tap, so the machine's view is not opened when the queue is full or
    // nothing can be made.
    if (static_cast<int>(machine->IDProductQueue.size()) >= machine->QueueLimit() || NextInTurn(*machine) == 0) return;
    hands_.Tap(path);
    hands_.Wait(kPopupSeconds);
    for (int product = NextInTurn(*machine); product != 0 && !hands_.Stopped(); product = NextInTurn(*machine)) {
        size_t before = machine->IDProductQueue.size();
        if (static_cast<int>(before) >= machine->QueueLimit() || machine->isFail) break;
        hands_.Tap(path + "/buttonView/Button" + std::to_string(FactoryHand::ButtonOfProduct(*machine, product)));
        hands_.Wait(0.1f);
        // A tap that left the queue as long as before was not accepted. Without this exit the loop
        // would pick the same product and tap forever.
        if (machine->IDProductQueue.size() == before) break;
    }
}

// Looks round the product list in a circle, starting after the product queued last, and returns 0
// when none can be made. With products 7, 9 and 12 and 9 queued last, it tries 12, then 7, then 9.
// An empty queue gives last = 0, which is not found, so the search starts at the first product.
int SimpleRules::NextInTurn(const MachineController& machine) {
    std::vector<int> products = MissionProductsOf(FactoryHand::TypeOf(machine));
    if (products.empty()) return 0;
    int last = machine.IDProductQueue.empty() ? 0 : machine.IDProductQueue.back().IDProduct;
    auto after = std::find(products.begin(), products.end(), last);
    size_t start = after == products.end() ? 0 : static_cast<size_t>(after - products.begin()) + 1;
    for (size_t k = 0; k < products.size(); ++k) {
        int product = products[(start + k) % products.size()];
        const ProductInformation* recipe = ProductPlan::Recipe(product);
        if (recipe && machine.levelMachine >= recipe->levelMachineUnlock && FactoryHand::MaterialsInStock(product)) return product;
    }
    return 0;
}

// Keeps the order of the mission's list, on which the rotation in NextInTurn depends.
std::vector<int> SimpleRules::MissionProductsOf(int machineType) {
    std::vector<int> products;
    for (const ProductData& product : missionState.records.shopDataMission.listProducts)
        if (ProductPlan::MachineTypeOf(product.idProduct) == machineType) products.push_back(product.idProduct);
    return products;
}

bool SimpleRules::CounterStaffed() {
    ShopCenterScript* shop = ShopCenterScript::Instance();
    return shop && shop->numberOfStaff > 0;
}

void SimpleRules::HireStaff() {
    if (!StaffHouseOpen() || !hands_.GoTo("Town")) return;
    for (const StaffData& staff : missionState.records.townDataMission.staffsData) {
        // Hired kinds must be skipped, because the same button in the staff house would train them
        // instead. One hire ends the visit.
        if (staff.isHired) continue;
        TownHand(hands_).UseStaffHouse(staff.idStaff);
        return;
    }
}

}  // namespace balance
