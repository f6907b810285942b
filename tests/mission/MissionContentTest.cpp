/*
 * Loads one mission after another into missionState.records and tests what was read. The checks
 * and most helpers take no mission data as arguments but read the records loaded last, so a
 * successful READ_XML or ReadResource has to come first. The main test runs the common, farm,
 * factory, store and town checks on a mission, then its entry in kTutorialNeeds if it has one. The
 * other tests cover the numbering, the supermarket exception and the pacing from mission to
 * mission.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "app/Statics.hpp"
#include "common/LanguageTables.hpp"
#include "frontend/MissionTargets.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/DataError.hpp"
#include "platform/Resources.hpp"
#include "town/MarketResearchController.hpp"
#include "town/MultimediaController.hpp"
#include "town/SupermarketController.hpp"

// Every mission file the game ships is read with the real reader and checked against the rules the
// rest of the game relies on: what the tutorials need, what the factory can make from what the farm
// grows, what fits on the farm and the factory floor, and targets a player can reach.
namespace {

// The machine is matched with iDMachine, unlockLevel with that machine's maxLevel, and the
// materials are breed ids. The entry for product 12, {2, 2, {8}}, thus asks for machine type 2 at
// level 2 and for breed 8.
struct Recipe {
    int machine;
    int unlockLevel;
    std::vector<int> materials;
};

// The factory catalogue the missions are written against (docs/MISSIONS.md lists it).
const std::map<int, Recipe> kRecipes = {
    {7, {1, 1, {1}}},  {8, {1, 1, {1, 5}}},  {9, {1, 2, {1, 3}}},  {10, {1, 2, {1, 4}}}, {11, {1, 3, {1, 9}}}, {12, {2, 2, {8}}},
    {13, {2, 1, {5}}}, {14, {2, 2, {1, 6}}}, {15, {3, 1, {2}}},    {16, {3, 1, {3}}},    {17, {3, 2, {4}}},    {18, {4, 2, {7, 4}}},
    {19, {4, 1, {7}}}, {20, {4, 3, {7}}},    {21, {4, 3, {7, 3}}}, {22, {4, 4, {7}}},
};
// Kinds start at 1, so the leading 0 only fills the unused place. An idField used as index must
// lie within this table.
constexpr int kCellsPerKind[] = {0, 12, 6, 4};  // plots, barns, ponds by FieldFarm::idField
constexpr int kPositions = 6;
constexpr int kCounters = 3;
// Taken as the most that one customer can pay when CheckCommon works out the money a mission can
// yield.
constexpr int kHighestPrice = 83;  // the dearest product in the store
constexpr int kEarlyFinishPerDay = 200;
// The first mission in which each town building (by number) may open; the town's locked notes
// name these missions.
const std::map<int, int> kBuildingFrom = {{0, 2}, {1, 21}, {2, 18}, {3, 11}, {4, 7}, {5, 15}};
// Failures come no earlier than the guide that shows how to deal with them: sick staff (mission 6),
// machine breakdowns (13), sick crops and animals (38).
constexpr int kSickStaffFrom = 6;
constexpr int kBreakdownsFrom = 13;
constexpr int kSickFarmFrom = 38;
constexpr int kHighestLevel = 4;    // machines, plots and staff
constexpr size_t kDialogLines = 4;  // target lines the mission dialog has room for above the score

// Breeds 1 to 4 grow on plots, 5 to 7 in barns, and 8 and above in ponds.
int KindOfBreed(int breed) { return breed < 5 ? 1 : breed < 8 ? 2 : 3; }

// Null when the mission has no cells of that kind. The pointer leads into the loaded records, so
// it must not be kept across the next load.
const FieldFarm* Field(int kind) {
    for (const auto& field : missionState.records.farmDataMission.fieldFarms) {
        if (field.idField == kind) return &field;
    }
    return nullptr;
}

// A kind that the mission does not mention counts as having no open cells.
int OpenCells(int kind) {
    const auto* field = Field(kind);
    return field ? field->startNumber : 0;
}

bool Offers(int breed) {
    const auto& breeds = missionState.records.farmDataMission.breedsFarm;
    return std::any_of(breeds.begin(), breeds.end(), [&](const BreedFarm& b) { return b.idBreed == breed; });
}

// Returns the first entry of the type. That is enough because CheckFactory reports a type that is
// listed twice.
const MachineInData* Machine(int type) {
    for (const auto& machine : missionState.records.factoryDataMission.machinedatas) {
        if (machine.iDMachine == type) return &machine;
    }
    return nullptr;
}

// Adds up the machines the player owns at the start, over all types.
int GivenMachines() {
    int given = 0;
    for (const auto& machine : missionState.records.factoryDataMission.machinedatas) given += machine.startNumber;
    return given;
}

bool Opens(int building) {
    const auto& open = missionState.records.townDataMission.buildingsOpen;
    return std::find(open.begin(), open.end(), building) != open.end();
}

bool Lists(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

bool Sells(int product) {
    const auto& products = missionState.records.shopDataMission.listProducts;
    return std::any_of(products.begin(), products.end(), [&](const ProductData& p) { return p.idProduct == product; });
}

bool CanMake(int product) {
    // at() throws for a product outside the catalogue, which holds 7 to 22, so an unknown product
    // cannot slip through as one that can be made.
    const auto& recipe = kRecipes.at(product);
    const auto* machine = Machine(recipe.machine);
    // The highest level the mission allows counts, not the starting one, as the player can
    // upgrade. Product 11 needs level 3 of machine 1, so a mission that stops at level 2 cannot
    // make it.
    if (!machine || machine->maxLevel < recipe.unlockLevel) return false;
    // Every material must be offered as a breed and have a cell open from the start. Product 18
    // needs breed 7 in a barn and breed 4 on a plot; one of them missing is enough to fail.
    return std::all_of(recipe.materials.begin(), recipe.materials.end(),
                       [](int material) { return Offers(material) && OpenCells(KindOfBreed(material)) > 0; });
}

// Only a hired member whose level can still rise will do. Null means that training has nobody to
// work on.
const StaffData* HiredTrainable() {
    for (const auto& staff : missionState.records.townDataMission.staffsData) {
        if (staff.isHired && staff.maxLevel > staff.startLevel) return &staff;
    }
    return nullptr;
}

int Hired() {
    const auto& staff = missionState.records.townDataMission.staffsData;
    return static_cast<int>(std::count_if(staff.begin(), staff.end(), [](const StaffData& s) { return s.isHired; }));
}

// True as soon as one target asks for something.
bool HasTarget() {
    const auto& farm = missionState.records.farmDataMission;
    const auto& factory = missionState.records.factoryDataMission;
    const auto& shop = missionState.records.shopDataMission;
    const auto& town = missionState.records.townDataMission;
    const auto& common = missionState.records.targetCommon;
    for (const auto& f : farm.fieldFarms) {
        // Levels start at 1, so a target level of 1 is met from the beginning and does not count
        // as a target.
        if (f.targetNumber > 0 || f.targetLevel > 1) return true;
    }
    for (const auto& b : farm.breedsFarm) {
        if (b.targetNumber > 0) return true;
    }
    for (const auto& m : factory.machinedatas) {
        if (m.targetNumber > 0 || m.targetLevel > 1) return true;
    }
    for (const auto& p : shop.listProducts) {
        if (p.targetSell > 0 || p.targetProduction > 0) return true;
    }
    // These targets belong to the mission as a whole, not to a field, breed, machine or product.
    return farm.harvestField.targetNumber > 0 || farm.harvestCage.targetNumber > 0 || factory.positionUnlock.targetPositionUnlock > 0 ||
           factory.targetProducts > 0 || shop.targetSells > 0 || shop.targetItem > 0 || town.targetTraning.targetNumber > 0 ||
           town.targetNumberLoterry > 0 || common.targetCustomerRate > 0 || common.targetMoney > 0;
}

// What the guided first play of a mission needs from its data (the tutorial steps point at these).
const std::map<int, std::function<void()>> kTutorialNeeds = {
    {1,
     [] {
         EXPECT_EQ(missionState.records.targetCommon.startScene, 1);
         EXPECT_GE(OpenCells(1), 1) << "the guide plants on cell 0";
         for (const auto& b : missionState.records.farmDataMission.breedsFarm) EXPECT_EQ(b.startNumber, 0);
         // The guide needs open floor here, while the check below makes sure that no machine is
         // given to the player yet.
         EXPECT_GE(missionState.records.factoryDataMission.positionUnlock.positionUnLockBegin, 2) << "a machine is bought on spot 5";
         EXPECT_EQ(GivenMachines(), 0);
     }},
    {2,
     [] {
         EXPECT_EQ(missionState.records.targetCommon.startScene, 3);
         EXPECT_TRUE(Opens(0));
         EXPECT_EQ(Hired(), 0) << "the guide hires the first staff member";
         EXPECT_FALSE(missionState.records.townDataMission.staffsData.empty());
     }},
    {3,
     [] {
         EXPECT_EQ(missionState.records.targetCommon.startScene, 1);
         // Plots take cells 0 to 11, so cell 12 is the first barn.
         EXPECT_GE(OpenCells(2), 1) << "the guide raises an animal on cell 12";
         // These three are exactly the breeds that KindOfBreed puts in barns.
         EXPECT_TRUE(Offers(5) || Offers(6) || Offers(7));
         for (const auto& b : missionState.records.farmDataMission.breedsFarm) {
             if (KindOfBreed(b.idBreed) == 2) {
                 EXPECT_EQ(b.startNumber, 0) << "cell 12 starts empty";
             }
         }
     }},
    {4,
     [] {
         EXPECT_EQ(missionState.records.targetCommon.startScene, 3);
         EXPECT_GE(Hired(), 2) << "the guide fires the staff member of counter 1";
         // Guards the index on the next line. A failure leaves only this lambda, so the machine
         // check below is skipped but the other missions still run.
         ASSERT_FALSE(missionState.records.farmDataMission.breedsFarm.empty());
         EXPECT_EQ(KindOfBreed(missionState.records.farmDataMission.breedsFarm[0].idBreed), 1)
             << "the first breed is planted half-grown on plot 0";
         EXPECT_GE(GivenMachines(), 1) << "the guide sells a machine";
     }},
    {6,
     [] {
         EXPECT_EQ(missionState.records.targetCommon.startScene, 3);
         // Exactly three, one for every counter, since each counter has its own trouble to show.
         EXPECT_EQ(Hired(), 3) << "the three counters start sick, asleep and lazy";
     }},
    {7,
     [] {
         EXPECT_EQ(missionState.records.targetCommon.startScene, 1);
         EXPECT_TRUE(Opens(4));
     }},
    {8,
     [] {
         EXPECT_EQ(missionState.records.targetCommon.startScene, 1);
         EXPECT_GE(OpenCells(1), 1);
         // With eight plots open, numbers 0 to 7 are in use and plot 8 is still locked. A ninth
         // would leave the guide nothing to unlock there.
         EXPECT_LE(OpenCells(1), 8) << "the guide unlocks plot 8";
         EXPECT_LE(missionState.records.factoryDataMission.positionUnlock.positionUnLockBegin, 4) << "the guide unlocks spot 2";
     }},
    {9,
     [] {
         EXPECT_EQ(missionState.records.targetCommon.startScene, 3);
         EXPECT_TRUE(missionState.records.shopDataMission.isUsingItem) << "the guide hands out a weather gift";
     }},
    {11,
     [] {
         EXPECT_EQ(missionState.records.targetCommon.startScene, 1);
         EXPECT_TRUE(Opens(3));
         // The position matters as well: form 0 has to be the first entry, not merely somewhere in
         // the list.
         EXPECT_EQ(missionState.records.townDataMission.typesResearch.front(), 0);
     }},
    {13,
     [] {
         EXPECT_EQ(missionState.records.targetCommon.startScene, 2);
         EXPECT_GE(GivenMachines(), 1) << "the guide repairs a given broken machine";
     }},
    {15,
     [] {
         EXPECT_EQ(missionState.records.targetCommon.startScene, 1);
         EXPECT_TRUE(Opens(5));
     }},
    {18,
     [] {
         EXPECT_EQ(missionState.records.targetCommon.startScene, 1);
         EXPECT_TRUE(Opens(2));
         // As with the research forms in mission 11, type 0 must stand first.
         EXPECT_EQ(missionState.records.townDataMission.typesMedia.front(), 0);
     }},
    {26,
     [] {
         EXPECT_EQ(missionState.records.targetCommon.startScene, 1);
         EXPECT_TRUE(Opens(0));
         // Somebody hired is not enough: the level must also be able to rise, or the training step
         // could not be done.
         EXPECT_NE(HiredTrainable(), nullptr) << "the guide trains a hired staff member";
         EXPECT_GT(missionState.records.townDataMission.targetTraning.targetNumber, 0);
     }},
    {38,
     [] {
         EXPECT_EQ(missionState.records.targetCommon.startScene, 1);
         EXPECT_TRUE(missionState.records.farmDataMission.isCanSick) << "the guide treats a sick crop";
         ASSERT_FALSE(missionState.records.farmDataMission.breedsFarm.empty());
         // The order of the breeds in the mission file matters, because the guide takes the first
         // one and plot 0 accepts only kind 1.
         EXPECT_EQ(KindOfBreed(missionState.records.farmDataMission.breedsFarm[0].idBreed), 1)
             << "the first breed is planted sick on plot 0";
     }},
    {50,
     [] {
         EXPECT_EQ(missionState.records.targetCommon.startScene, 1);
         EXPECT_TRUE(Opens(3));
         EXPECT_TRUE(Lists(missionState.records.townDataMission.typesResearch, MarketResearchController::kTrip))
             << "the guide walks through the village";
     }},
};

class MissionContentTest : public ::testing::Test {
protected:
    // The old root is kept so that TearDown can restore it, and the game's assets are in place
    // before the language tables are asked for.
    void SetUp() override {
        previousRoot_ = platform::Resources::Root();
        platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
        Statics::Reset("MissionData.");
        LanguageTables::EnsureGeneral();
        LanguageTables::Select("English");
    }
    void TearDown() override {
        Statics::Reset("MissionData.");
        platform::Resources::SetRoot(previousRoot_);
    }

    // The mission numbers of assets/Mission/DataMission*.xml.
    static std::set<int> ShippedMissions() {
        // The directory is read in no particular order. The set sorts the numbers, and the pacing
        // test relies on that to compare a mission with the one before it.
        std::set<int> numbers;
        const std::string prefix = "DataMission";
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(COBBLEFIELD_ASSETS) / "Mission")) {
            auto name = entry.path().stem().string();
            // rfind with position 0 matches only at the start of the name, so "DataMission12.xml"
            // passes and gives 12. Other files in the folder are skipped.
            if (entry.path().extension() != ".xml" || name.rfind(prefix, 0) != 0) continue;
            numbers.insert(std::stoi(name.substr(prefix.size())));
        }
        return numbers;
    }

private:
    std::filesystem::path previousRoot_;
};

// The types a "new item" entry may carry. Any other string fails in CheckCommon.
const std::set<std::string> kNewItemTypes = {"field", "breed", "machine", "staff", "product", "building", "research", "media"};

void CheckCommon() {
    const auto& common = missionState.records.targetCommon;
    const auto& star = missionState.records.starMission;
    EXPECT_GE(common.startScene, 1);
    EXPECT_LE(common.startScene, 3);
    EXPECT_GT(common.maxTime, 0);
    EXPECT_GT(common.startMoney, 0);
    EXPECT_GT(common.maxCustomer, 0);
    EXPECT_FALSE(missionState.records.tip_en.empty());
    EXPECT_FALSE(missionState.records.tip_vi.empty());
    EXPECT_TRUE(HasTarget()) << "a mission without targets can never be won";
    EXPECT_LE(MissionTargets::Lines().size(), kDialogLines) << "the mission dialog's target lines run into its score";
    EXPECT_GT(star.twoStar, 0);
    // Strictly more, so that the third star always asks for money beyond the second.
    EXPECT_GT(star.threeStar, star.twoStar);
    // An early finish pays 200 a day left, at most every day of the mission.
    const auto ceiling = static_cast<std::int64_t>(common.startMoney) + std::int64_t{kHighestPrice} * common.maxCustomer +
                         std::int64_t{kEarlyFinishPerDay} * common.maxTime;
    // The ceiling is start money + 83 per customer + 200 per day. With 1000 to start, 20 customers
    // and 10 days it is 1000 + 1660 + 2000 = 4660. The sum is made in 64 bits, so large mission
    // values cannot overflow an int.
    EXPECT_LE(star.threeStar, ceiling) << "more money than every customer and an early finish could pay";
    EXPECT_LE(common.targetMoney, ceiling);
    // Five points per customer is the most this check allows, so 20 customers permit a target of
    // 100 at most.
    EXPECT_LE(common.targetCustomerRate, 5 * common.maxCustomer);
    EXPECT_GE(star.reward[0], 1);
    // Rewards may stay equal from star to star but must not fall.
    EXPECT_LE(star.reward[0], star.reward[1]);
    EXPECT_LE(star.reward[1], star.reward[2]);
    for (const auto& item : missionState.records.itemsInNew) EXPECT_TRUE(kNewItemTypes.count(item.type)) << item.type;
}

void CheckFarm(int mission) {
    // A mission from 38 on may leave sickness off; the check only forbids switching it on earlier.
    if (missionState.records.farmDataMission.isCanSick) {
        EXPECT_GE(mission, kSickFarmFrom) << "crops fall sick before the guide shows how to treat them";
    }
    std::set<int> kinds;
    for (const auto& field : missionState.records.farmDataMission.fieldFarms) {
        // insert reports false for a kind already seen. A second entry would stay unnoticed
        // elsewhere, as Field returns only the first.
        EXPECT_TRUE(kinds.insert(field.idField).second) << "plot kind " << field.idField << " twice";
        EXPECT_GE(field.startNumber, 0);
        EXPECT_LE(field.startNumber, kCellsPerKind[field.idField]);
        // A target cannot ask for more cells than the farm has of that kind: 12 plots, 6 barns or
        // 4 ponds.
        EXPECT_LE(field.targetNumber, kCellsPerKind[field.idField]);
        EXPECT_GE(field.startLevel, 1);
        EXPECT_LE(field.startLevel, field.maxLevel);
        EXPECT_LE(field.maxLevel, kHighestLevel);
    }
    std::set<int> breeds;
    for (const auto& breed : missionState.records.farmDataMission.breedsFarm) {
        EXPECT_TRUE(breeds.insert(breed.idBreed).second) << "breed " << breed.idBreed << " twice";
        // A breed needs a cell of its own kind open from the start, so breed 8 without a pond
        // fails even if plots are free.
        EXPECT_GE(OpenCells(KindOfBreed(breed.idBreed)), 1) << "breed " << breed.idBreed << " has nowhere to grow";
    }
}

void CheckFactory(int mission) {
    const auto& factory = missionState.records.factoryDataMission;
    if (factory.positionUnlock.isCanBreak) {
        EXPECT_GE(mission, kBreakdownsFrom) << "machines break before the guide shows how to repair them";
    }
    int open = factory.positionUnlock.positionUnLockBegin;
    EXPECT_GE(open, 1);
    // Whichever is larger, the spots open at the start or the number the player must unlock, has
    // to fit on the six of the factory floor.
    EXPECT_LE(std::max(open, factory.positionUnlock.targetPositionUnlock), kPositions);
    int needed = 0;
    std::set<int> types;
    for (const auto& machine : factory.machinedatas) {
        EXPECT_TRUE(types.insert(machine.iDMachine).second) << "machine type " << machine.iDMachine << " twice";
        EXPECT_GE(machine.startLevel, 1);
        EXPECT_LE(machine.startLevel, machine.maxLevel);
        EXPECT_LE(machine.maxLevel, kHighestLevel);
        // Given machines are counted as part of the target for their type: 2 given and 3 wanted
        // need 3 spots, not 5.
        needed += std::max(machine.startNumber, machine.targetNumber);
    }
    EXPECT_LE(GivenMachines(), open) << "given machines stand on open spots";
    // Spots that the mission asks the player to unlock count here, unlike in the check above. Five
    // machines fit with 4 open spots and an unlock target of 6, but not with 4 spots alone.
    EXPECT_LE(needed, std::max(open, factory.positionUnlock.targetPositionUnlock)) << "the machines the targets ask for do not fit";
}

void CheckStore() {
    const auto& shop = missionState.records.shopDataMission;
    const auto& common = missionState.records.targetCommon;
    // With a single product there is no choice to make between products, so its own demand need
    // not be stated.
    bool several = shop.listProducts.size() > 1;
    int sells = 0;
    std::set<int> ids;
    for (const auto& product : shop.listProducts) {
        EXPECT_TRUE(ids.insert(product.idProduct).second) << "product " << product.idProduct << " twice";
        sells += product.targetSell;
        // Without a demand of its own every customer asks for the first product only.
        if (several) {
            // Fewer requests than the sales target would leave the target out of reach however
            // well the player serves.
            EXPECT_GE(product.numberRequest, product.targetSell) << "product " << product.idProduct;
        }
        // Customers ask only for what the player can make, or else buy at the town's supermarket.
        if (!CanMake(product.idProduct)) {
            // Both conditions must hold: building 1, the supermarket, is open and the product is
            // on its shelf.
            EXPECT_TRUE(Opens(1) && Lists(missionState.records.townDataMission.itemsInShop, product.idProduct))
                << "product " << product.idProduct << " can be neither made (machine, level, breeds) nor bought";
        }
    }
    // Sales targets are added over the products and measured at one sale per customer, so targets
    // of 30 and 25 need at least 55 customers.
    EXPECT_LE(sells, common.maxCustomer);
    EXPECT_LE(shop.targetSells, common.maxCustomer);
    if (shop.targetItem > 0) {
        EXPECT_TRUE(shop.isUsingItem);
    }
    // Gathers the targets that depend on serving customers. Production and money targets are left
    // out, so a mission with only those may do without staff.
    bool sellsAnything = sells > 0 || shop.targetSells > 0 || shop.targetItem > 0 || common.targetCustomerRate > 0;
    if (sellsAnything) {
        // Either somebody is hired already, or building 0, where the guide of mission 2 hires, is
        // open.
        EXPECT_TRUE(Opens(0) || Hired() > 0) << "nobody can serve the customers";
    }
}

void CheckTown(int mission) {
    const auto& town = missionState.records.townDataMission;
    std::set<int> buildings;
    for (int building : town.buildingsOpen) {
        EXPECT_TRUE(buildings.insert(building).second) << "building " << building << " twice";
        // Has to stop here, because at() on the next line throws for an unknown building. The rest
        // of the town checks are then skipped for this mission.
        ASSERT_TRUE(kBuildingFrom.count(building)) << "no building " << building;
        EXPECT_GE(mission, kBuildingFrom.at(building)) << "building " << building << " opens too early";
    }
    std::set<int> kinds;
    for (const auto& staff : town.staffsData) {
        EXPECT_TRUE(kinds.insert(staff.idStaff).second) << "staff kind " << staff.idStaff << " twice";
        if (staff.idStaff == 3) {
            EXPECT_GE(mission, 4) << "staff kind 3 opens in mission 4";
        }
        if (staff.idStaff == 4) {
            EXPECT_GE(mission, 29) << "staff kind 4 opens in mission 29";
        }
    }
    // Hired staff stand at the counters, so there cannot be more of them than the three counters.
    EXPECT_LE(Hired(), kCounters);
    if (town.isCanSick) {
        EXPECT_GE(mission, kSickStaffFrom) << "staff fall sick before the guide shows how to care for them";
    }
    for (const auto& staff : town.staffsData) {
        EXPECT_GE(staff.startLevel, 1);
        EXPECT_LE(staff.startLevel, staff.maxLevel);
        EXPECT_LE(staff.maxLevel, kHighestLevel);
    }
    // Forms and media open in the mission their locked notes name.
    for (int form : town.typesResearch) {
        // The range is asserted since the form is used as an index into kUnlockMission just below.
        ASSERT_GE(form, 0);
        ASSERT_LT(form, MarketResearchController::kForms);
        EXPECT_GE(mission, MarketResearchController::kUnlockMission[static_cast<size_t>(form)]) << "research form " << form;
    }
    for (int media : town.typesMedia) {
        ASSERT_GE(media, 0);
        ASSERT_LT(media, MultimediaController::kTypes);
        EXPECT_GE(mission, MultimediaController::kUnlockMission[static_cast<size_t>(media)]) << "advertising type " << media;
    }
    // The supermarket fills one slot per product, and the village survey reveals one of them: both
    // offer what this mission's customers ask for.
    EXPECT_LE(town.itemsInShop.size(), static_cast<size_t>(SupermarketController::kSlots));
    // The counterpart of the check in CheckStore: there, what cannot be made must be on the shelf;
    // here, what is on the shelf must be in demand.
    for (int product : town.itemsInShop) EXPECT_TRUE(Sells(product)) << "the supermarket offers product " << product << " nobody asks for";
    if (Lists(town.typesResearch, MarketResearchController::kTrip)) {
        EXPECT_FALSE(town.itemsInShop.empty()) << "the village survey has no product to reveal";
    }
    // One paid spin at the start, then a free one on every Sunday the mission reaches (days 7, 14, ...).
    int spins = 1 + std::max(0, (missionState.records.targetCommon.maxTime - 1) / 7);
    // A mission of 7 days gives 1 + 6 / 7 = 1 spin, one of 8 days gives 2 and one of 15 days gives
    // 3, as the division drops the remainder.
    EXPECT_LE(town.targetNumberLoterry, spins);
    if (town.targetTraning.targetNumber > 0) {
        // Counts everyone on the staff list, hired or not, whose level can reach the target.
        // Training 2 people to level 3 needs two entries with a maxLevel of at least 3.
        int trainable = static_cast<int>(std::count_if(town.staffsData.begin(), town.staffsData.end(),
                                                       [&](const StaffData& s) { return s.maxLevel >= town.targetTraning.targetLevel; }));
        EXPECT_GE(trainable, town.targetTraning.targetNumber);
        EXPECT_LE(town.targetTraning.targetLevel, kHighestLevel);
    }
}

TEST_F(MissionContentTest, MissionsAreNumberedFromOneWithoutGaps) {
    auto missions = ShippedMissions();
    // Also guards the begin() and rbegin() below, which must not be dereferenced on an empty set.
    ASSERT_GE(missions.size(), 10u);
    EXPECT_EQ(*missions.begin(), 1);
    // Distinct numbers that start at 1 have no gap exactly when the largest equals their count: 1,
    // 2, 4 has three entries but ends at 4.
    EXPECT_EQ(*missions.rbegin(), static_cast<int>(missions.size()));
    EXPECT_EQ(*missions.rbegin(), MissionData::kLastMission) << "every place on the map has its mission";
}

TEST_F(MissionContentTest, EveryMissionReadsAndFitsTheGame) {
    for (int mission : ShippedMissions()) {
        // Adds the mission number to failures raised inside the check functions, which would
        // otherwise not say which file they concern.
        SCOPED_TRACE("mission " + std::to_string(mission));
        // An unreadable mission is reported and its checks are skipped, as the records would not
        // hold its data. The loop goes on, so one run shows the problems of all missions.
        try {
            MissionData::READ_XML(mission);
        } catch (const platform::DataError& error) {
            ADD_FAILURE() << error.what();
            continue;
        }
        CheckCommon();
        CheckFarm(mission);
        CheckFactory(mission);
        CheckStore();
        CheckTown(mission);
        // Missions without an entry have no tutorial demands, so find is used rather than at().
        if (auto needs = kTutorialNeeds.find(mission); needs != kTutorialNeeds.end()) needs->second();
    }
}

// A product the mission's chain cannot make (no machine, too low a level, no breed or nowhere to
// grow it) is fine only when the town's supermarket sells it: otherwise its customers wait in vain.
TEST_F(MissionContentTest, AProductTheChainCannotMakeMustBeOnTheSupermarketsShelf) {
    // Replaces the root chosen in SetUp, so the two missions come from the test's own folder.
    // TearDown brings back the earlier one.
    platform::Resources::SetRoot(std::filesystem::path(COBBLEFIELD_FIXTURES) / "mission");
    MissionData::ReadResource("content/GrilledFishFromTheSupermarket");
    CheckStore();
    MissionData::ReadResource("content/GrilledFishNowhere");
    // This passes only if CheckStore raises exactly one non-fatal failure and its text contains
    // these words, so the mission must break this rule and no other. Product 12 depends on machine
    // 2 at level 2 and breed 8.
    EXPECT_NONFATAL_FAILURE(CheckStore(), "product 12 can be neither made");
}

// The learning chapters (missions 1-20) grow one lesson at a time: from mission 3 on a mission is
// never shorter than the one before (mission 2 is a quick store lesson). From the third chapter on
// the pressure follows the chapters of ten: within a chapter every mission is at least as busy
// (regular customers per day) as the one before, up to its finale; the next chapter opens calmer
// than that finale, and every finale is busier than the one before it. The fund never falls.
TEST_F(MissionContentTest, PressureClimbsToEachChaptersFinaleAndDropsAtTheNextChaptersStart) {
    constexpr int kMissionsPerChapter = 10;
    constexpr int kLearningMissions = 20;
    int previousDays = 0;
    int previousFund = 0;
    double previousBusy = 0;
    double previousFinaleBusy = 0;
    for (int mission : ShippedMissions()) {
        MissionData::READ_XML(mission);
        SCOPED_TRACE("mission " + std::to_string(mission));
        const TargetCommon& target = missionState.records.targetCommon;
        // Divided as double, because whole numbers would hide small steps: 30 customers in 20 days
        // are 1.5 a day, not 1.
        double busy = static_cast<double>(target.maxCustomer) / target.maxTime;
        // Missions 11, 21 and 31 open a chapter, as (21 - 1) % 10 is 0, while 10, 20 and 30 are
        // finales.
        bool opensChapter = (mission - 1) % kMissionsPerChapter == 0;
        bool isFinale = mission % kMissionsPerChapter == 0;
        if (mission >= 3) {
            // Mission 3 is the first to be compared, with mission 2; the fund may differ freely
            // between missions 1 and 2.
            EXPECT_GE(target.startMoney, previousFund);
        }
        if (mission >= 3 && mission <= kLearningMissions) {
            // From mission 21 on the length is free, and only the customers per day are held to a
            // pattern.
            EXPECT_GE(target.maxTime, previousDays);
        }
        if (mission > kLearningMissions && opensChapter) {
            // Mission 21 is the first to be compared here, against mission 20. The drop must be
            // real, while missions within a chapter may be equally busy.
            EXPECT_LT(busy, previousBusy) << "a chapter opens calmer than the finale before it";
        }
        if (mission > kLearningMissions && !opensChapter) {
            EXPECT_GE(busy, previousBusy) << "within a chapter the pressure climbs";
        }
        if (mission > kLearningMissions && isFinale) {
            // Mission 30 is measured against mission 20, whose value was stored although finales
            // up to 20 are not checked themselves.
            EXPECT_GT(busy, previousFinaleBusy) << "every finale is busier than the one before";
        }
        // Stored only after the comparison above; earlier, a finale would be compared with itself
        // and fail.
        if (isFinale) previousFinaleBusy = busy;
        previousDays = target.maxTime;
        previousFund = target.startMoney;
        previousBusy = busy;
    }
}

}  // namespace
