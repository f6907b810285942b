/*
 * Checks the behaviour that the mission's target records share through ItemAbstract, and the
 * values their constructors set. A table holds, for each record type, a function that builds a
 * record and the answers it should give. One test runs through the table by base pointer and
 * switches typeShow between count and level. The other builds records directly and compares their
 * fields, above all the current values, which must begin at the start values.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "mission/BreedFarm.hpp"
#include "mission/FactoryDataMission.hpp"
#include "mission/FieldFarm.hpp"
#include "mission/HarverstFarm.hpp"
#include "mission/MachineInData.hpp"
#include "mission/PositionUnLockInData.hpp"
#include "mission/ProductData.hpp"
#include "mission/ShopDataMission.hpp"
#include "mission/StaffData.hpp"
#include "mission/TargetCommon.hpp"
#include "mission/TargetTraining.hpp"
#include "mission/TownDataMission.hpp"

namespace {

// Builds a record with its default values, lets fill change some of them and returns it as its
// base type. Callers name Record explicitly because it cannot be deduced from a lambda; the
// lambda's auto& parameter then becomes Record&.
template <typename Record>
std::unique_ptr<ItemAbstract> Make(std::function<void(Record&)> fill) {
    auto record = std::make_unique<Record>();
    fill(*record);
    return record;
}

struct Case {
    std::string name;
    // A function and not a finished record, because the test writes into the record; each call
    // yields a new one.
    std::function<std::unique_ptr<ItemAbstract>()> make;
    int countTarget;  // GetTarget() with typeShow 1
    int levelTarget;  // GetTarget() with typeShow 0
    // Expected GetType(): the record's own id where it has one, such as idBreed or iDMachine, and
    // 0 for the others.
    int type;
};

// What counts as the two targets differs by type. A product shows targetSell (8) as its count and
// targetProduction (4) as its level, and TargetCommon shows money (3000) and customer rate (90).
// Records without a level target, such as BreedFarm, expect 0 there, and StaffData expects 0 as
// its count.
const Case kCases[] = {
    {"TargetCommon",
     [] {
         return Make<TargetCommon>([](auto& r) {
             r.targetMoney = 3000;
             r.targetCustomerRate = 90;
         });
     },
     3000, 90, 0},
    {"FieldFarm", [] { return std::unique_ptr<ItemAbstract>(new FieldFarm(3, 2, 5, 1, 4, 4)); }, 5, 4, 3},
    {"BreedFarm",
     [] {
         return Make<BreedFarm>([](auto& r) {
             r.idBreed = 7;
             r.targetNumber = 6;
         });
     },
     6, 0, 7},
    {"HarverstFarm",
     [] {
         return Make<HarverstFarm>([](auto& r) {
             r.idField = 2;
             r.targetNumber = 9;
         });
     },
     9, 0, 2},
    {"FactoryDataMission", [] { return Make<FactoryDataMission>([](auto& r) { r.targetProducts = 12; }); }, 12, 0, 0},
    {"PositionUnLockInData", [] { return std::unique_ptr<ItemAbstract>(new PositionUnLockInData(2, 5)); }, 5, 0, 0},
    {"MachineInData",
     [] {
         return Make<MachineInData>([](auto& r) {
             r.iDMachine = 4;
             r.targetNumber = 2;
             r.targetLevel = 3;
         });
     },
     2, 3, 4},
    {"ShopDataMission",
     [] {
         return Make<ShopDataMission>([](auto& r) {
             r.targetSells = 30;
             r.targetItem = 5;
         });
     },
     30, 5, 0},
    {"ProductData",
     [] {
         return Make<ProductData>([](auto& r) {
             r.idProduct = 12;
             r.targetSell = 8;
             r.targetProduction = 4;
         });
     },
     8, 4, 12},
    {"TownDataMission", [] { return Make<TownDataMission>([](auto& r) { r.targetNumberLoterry = 3; }); }, 3, 0, 0},
    {"StaffData", [] { return std::unique_ptr<ItemAbstract>(new StaffData(2, 1, 3, 3, true)); }, 0, 3, 2},
    {"TargetTraining",
     [] {
         return Make<TargetTraining>([](auto& r) {
             r.targetNumber = 2;
             r.targetLevel = 3;
         });
     },
     2, 3, 0},
};

TEST(TargetRecordsTest, TargetTypeAndCurrentFollowTypeShow) {
    for (const auto& c : kCases) {
        auto record = c.make();
        // 11 and 22 occur nowhere in the table, so a GetCurrent() that returned a target, or the
        // wrong one of the two counters, would be noticed.
        record->currentNumber = 11;
        record->currentLevel = 22;
        record->typeShow = 1;
        EXPECT_EQ(record->GetTarget(), c.countTarget) << c.name;
        EXPECT_EQ(record->GetCurrent(), 11) << c.name;
        record->typeShow = 2;  // any non-zero value shows the count
        EXPECT_EQ(record->GetTarget(), c.countTarget) << c.name;
        EXPECT_EQ(record->GetCurrent(), 11) << c.name;
        record->typeShow = 0;
        EXPECT_EQ(record->GetTarget(), c.levelTarget) << c.name;
        EXPECT_EQ(record->GetCurrent(), 22) << c.name;
        EXPECT_EQ(record->GetType(), c.type) << c.name;
    }
}

TEST(TargetRecordsTest, ConstructorsStartTheCountersFromTheStartValues) {
    // Given only the id, the numbers begin at 0 but the levels at 1, and the current values follow
    // them.
    FieldFarm plain(2);
    EXPECT_EQ(plain.idField, 2);
    EXPECT_EQ(plain.startNumber, 0);
    EXPECT_EQ(plain.targetNumber, 0);
    EXPECT_EQ(plain.startLevel, 1);
    EXPECT_EQ(plain.targetLevel, 1);
    EXPECT_EQ(plain.maxLevel, 1);
    EXPECT_EQ(plain.currentNumber, 0);
    EXPECT_EQ(plain.currentLevel, 1);

    // The start number 3 and start level 2 must be copied into the current values. The last two
    // arguments are equal, so this call does not show which of them is the target level.
    FieldFarm full(1, 3, 6, 2, 4, 4);
    EXPECT_EQ(full.currentNumber, 3);
    EXPECT_EQ(full.currentLevel, 2);
    EXPECT_EQ(full.targetNumber, 6);
    EXPECT_EQ(full.targetLevel, 4);

    StaffData offered(3);
    EXPECT_EQ(offered.idStaff, 3);
    EXPECT_FALSE(offered.isHired);
    EXPECT_EQ(offered.startLevel, 1);
    EXPECT_EQ(offered.targetLevel, 1);
    EXPECT_EQ(offered.maxLevel, 1);
    EXPECT_EQ(offered.currentLevel, 1);
    StaffData hired(2, 2, 4, 3, true);  // kind, start, max, target, hired
    EXPECT_EQ(hired.startLevel, 2);
    EXPECT_EQ(hired.maxLevel, 4);
    EXPECT_EQ(hired.targetLevel, 3);
    EXPECT_TRUE(hired.isHired);
    EXPECT_EQ(hired.currentLevel, 2);

    // The last argument decides the initial numberRequest: false gives -1 and true gives -999.
    // Code that reads the field has to expect both negative values.
    ProductData fromFile(9, 4, false);
    EXPECT_EQ(fromFile.idProduct, 9);
    EXPECT_EQ(fromFile.index, 4);
    EXPECT_EQ(fromFile.numberRequest, -1);
    EXPECT_EQ(ProductData(9, 4, true).numberRequest, -999) << "a slot the store made for itself";

    MachineInData machine(3);
    EXPECT_EQ(machine.iDMachine, 3);
    EXPECT_EQ(machine.startLevel, 1);
    EXPECT_EQ(machine.targetLevel, 1);
    EXPECT_EQ(machine.maxLevel, 1);
    EXPECT_EQ(machine.currentLevel, 1);
    EXPECT_EQ(machine.currentNumber, 0);

    // The first argument is both the starting position and the current number, so progress towards
    // 5 begins at 3 and not at 0.
    PositionUnLockInData positions(3, 5);
    EXPECT_EQ(positions.currentNumber, 3);
    EXPECT_FALSE(positions.isCanBreak);

    TargetCommon common;
    EXPECT_EQ(common.maxCustomer, 100);
    EXPECT_EQ(common.startScene, 1);
    // Temporary objects are enough here, since a single field of each is read before it is
    // destroyed.
    EXPECT_EQ(TargetTraining().targetLevel, 1);
    EXPECT_EQ(HarverstFarm(2).idField, 2);
    EXPECT_EQ(BreedFarm(4).idBreed, 4);
}

}  // namespace
