/*
 * Checks how the farm, factory, shop and town records are filled from mission XML. Before each
 * test the fixture reads mission 1, and most tests compare the records then held in missionState
 * with the values expected from that mission. Cases that mission does not contain are written as a
 * short string, turned into a node by Parse and read into a local record. Collect flattens one
 * field of a record list into a vector, so that a single comparison covers the length, the values
 * and the order of the list.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mission/MissionData.hpp"
#include "mission/MissionFixture.hpp"
#include "mission/MissionState.hpp"
#include "platform/Log.hpp"

namespace {

class MissionSceneRecordsTest : public MissionFixture {
protected:
    // The base set-up has to come first, because READ_XML(1) reads the mission in the surroundings
    // the fixture prepares. GoogleTest calls this before every test, so each one starts from a
    // fresh read and cannot see what an earlier test changed.
    void SetUp() override {
        MissionFixture::SetUp();
        MissionData::READ_XML(1);
    }

    // One element parsed on its own, for the cases the full fixture does not show.
    pugi::xml_node Parse(const char* xml) {
        // EXPECT is used because ASSERT returns without a value and so works only in void
        // functions. Malformed text marks the test as failed, and the call still returns a node.
        EXPECT_TRUE(document_.load_string(xml)) << xml;
        return document_.document_element();
    }

private:
    // Owns the tree behind the nodes Parse returns. A pugixml node is only a handle into its
    // document, so a second Parse call drops the earlier tree, and a node from the first call must
    // not be used after it.
    pugi::xml_document document_;
};

// One field of every record of a list, in list order (fields of the base record included).
template <typename Record, typename Field>
std::vector<int> Collect(const std::vector<Record>& records, Field field) {
    std::vector<int> values;
    // std::invoke accepts a pointer to a data member and also applies a pointer to a base class
    // member to a derived record. That is why &BreedFarm::index works even when index is declared
    // in the base record.
    for (const auto& record : records) values.push_back(std::invoke(field, record));
    return values;
}

TEST_F(MissionSceneRecordsTest, FarmReadsFieldsBreedsAndHarvestTargets) {
    const auto& farm = missionState.records.farmDataMission;
    EXPECT_FALSE(farm.isCanSick);
    // ASSERT stops the test here when the size is wrong; the lines below index the list and would
    // otherwise read past its end.
    ASSERT_EQ(farm.fieldFarms.size(), 2u);
    const auto& fields = farm.fieldFarms[0];
    EXPECT_EQ(fields.index, 0);
    EXPECT_EQ(fields.idField, 1);
    EXPECT_EQ(fields.startNumber, 4);
    EXPECT_EQ(fields.currentNumber, 4);
    EXPECT_EQ(fields.targetNumber, 6);
    EXPECT_EQ(fields.startLevel, 2);
    EXPECT_EQ(fields.currentLevel, 2);
    EXPECT_EQ(fields.targetLevel, 4);
    EXPECT_EQ(fields.maxLevel, 4) << "a maximum level below the target level is raised to it";
    const auto& barns = farm.fieldFarms[1];
    EXPECT_EQ(barns.index, 1);
    EXPECT_EQ(barns.idField, 2);
    EXPECT_EQ(barns.targetNumber, 0);
    EXPECT_EQ(barns.startLevel, 1);
    EXPECT_EQ(barns.targetLevel, 1);
    EXPECT_EQ(barns.maxLevel, 1);

    // Any child that is neither "Field" nor "Harvest" is a breed, whatever its name.
    ASSERT_EQ(farm.breedsFarm.size(), 2u);
    EXPECT_EQ(Collect(farm.breedsFarm, &BreedFarm::idBreed), (std::vector<int>{1, 5}));
    EXPECT_EQ(Collect(farm.breedsFarm, &BreedFarm::index), (std::vector<int>{0, 1}));
    EXPECT_EQ(farm.breedsFarm[0].targetNumber, 5);
    EXPECT_EQ(farm.breedsFarm[0].startNumber, 2);
    EXPECT_EQ(farm.breedsFarm[0].currentNumber, 0) << "standing crops are not harvests";
    EXPECT_EQ(farm.breedsFarm[1].targetNumber, 0);

    // Harvest ids 1, 5 and 2: id 1 is the fields' target, every other id the barns', the last one wins.
    EXPECT_EQ(farm.harvestField.idField, 1);
    EXPECT_EQ(farm.harvestField.targetNumber, 10);
    EXPECT_EQ(farm.harvestCage.idField, 2);
    EXPECT_EQ(farm.harvestCage.targetNumber, 8);
}

TEST_F(MissionSceneRecordsTest, ReadingAFarmReplacesEverythingReadBefore) {
    // A copy, so reading into it leaves missionState as it was. It starts with two fields, two
    // breeds and two harvest targets, so the empty lists and zeros below can only come from the
    // second read.
    FarmDataMission farm = missionState.records.farmDataMission;
    farm.GetDataFromXML(Parse("<Farm fail=\"true\"/>"));
    EXPECT_TRUE(farm.isCanSick);
    EXPECT_TRUE(farm.fieldFarms.empty());
    EXPECT_TRUE(farm.breedsFarm.empty());
    EXPECT_EQ(farm.countField, 0);
    EXPECT_EQ(farm.harvestField.targetNumber, 0);
    EXPECT_EQ(farm.harvestCage.targetNumber, 0);
    // The target number falls to 0 but the id is still 2: an element without any "Harvest" child
    // leaves the barns' target with that id.
    EXPECT_EQ(farm.harvestCage.idField, 2);
}

TEST_F(MissionSceneRecordsTest, FactorySortsMachinesByTypeAndKeepsTheFileIndex) {
    const auto& factory = missionState.records.factoryDataMission;
    EXPECT_EQ(factory.positionUnlock.positionUnLockBegin, 3);
    // The current number starts at the unlocked position, 3, and not at 0.
    EXPECT_EQ(factory.positionUnlock.currentNumber, 3);
    EXPECT_EQ(factory.positionUnlock.targetPositionUnlock, 5);
    EXPECT_TRUE(factory.positionUnlock.isCanBreak);
    EXPECT_EQ(factory.targetProducts, 12);
    // Listed as 3, 1, 2 in the file.
    EXPECT_EQ(Collect(factory.machinedatas, &MachineInData::iDMachine), (std::vector<int>{1, 2, 3}));
    // The index is the place in the file, taken before sorting: type 3 stood at 0, type 1 at 1 and
    // type 2 at 2, so the sorted order 1, 2, 3 carries the indices 1, 2, 0.
    EXPECT_EQ(Collect(factory.machinedatas, &MachineInData::index), (std::vector<int>{1, 2, 0}));
    const auto& bakery = factory.machinedatas[0];
    EXPECT_EQ(bakery.startNumber, 2);
    EXPECT_EQ(bakery.currentNumber, 2);
    EXPECT_EQ(bakery.startLevel, 2);
    EXPECT_EQ(bakery.currentLevel, 2);
    EXPECT_EQ(bakery.targetLevel, 3);
    EXPECT_EQ(bakery.maxLevel, 3);
    EXPECT_EQ(factory.machinedatas[1].maxLevel, 4) << "maxLevel 3 is raised to targetLevel 4";
    EXPECT_EQ(factory.machinedatas[2].targetNumber, 1);
    EXPECT_EQ(factory.machinedatas[2].startLevel, 1);
    EXPECT_EQ(factory.machinedatas[2].currentLevel, 1);
}

TEST_F(MissionSceneRecordsTest, FactoryKeepsTheFileOrderOfOneMachineType) {
    FactoryDataMission factory;
    // Two machines share type 2, at places 0 and 2, with target numbers 1 and 2 to tell them
    // apart. After sorting, type 1 (place 1, no target) leads and the two follow in file order,
    // which a sort that is not stable would not guarantee.
    factory.GetDataFromXML(Parse(R"(<Factory p="1"><M id="2" targetNumber="1"/><M id="1"/><M id="2" targetNumber="2"/></Factory>)"));
    EXPECT_EQ(Collect(factory.machinedatas, &MachineInData::iDMachine), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(Collect(factory.machinedatas, &MachineInData::index), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(Collect(factory.machinedatas, &MachineInData::targetNumber), (std::vector<int>{0, 1, 2}));
}

TEST_F(MissionSceneRecordsTest, ShopReadsProductsInOrderAndTheWeatherGift) {
    const auto& shop = missionState.records.shopDataMission;
    EXPECT_EQ(shop.targetSells, 30);
    EXPECT_TRUE(shop.isUsingItem);
    EXPECT_EQ(shop.targetItem, 5);
    ASSERT_EQ(shop.listProducts.size(), 2u) << "the weather child adds no product";
    // Products stay in file order, 8 before 7, unlike the machines of the factory, which are
    // sorted by type.
    EXPECT_EQ(Collect(shop.listProducts, &ProductData::idProduct), (std::vector<int>{8, 7}));
    EXPECT_EQ(Collect(shop.listProducts, &ProductData::index), (std::vector<int>{0, 1}));
    EXPECT_EQ(shop.listProducts[0].startNumber, 4);
    EXPECT_EQ(shop.listProducts[0].targetSell, 6);
    EXPECT_EQ(shop.listProducts[0].numberRequest, 10);
    EXPECT_EQ(shop.listProducts[1].targetProduction, 3);
    EXPECT_EQ(shop.listProducts[1].numberRequest, -1) << "no demand set in the file";
    EXPECT_EQ(shop.listProducts[1].startNumber, 0);

    ShopDataMission plain;
    plain.GetDataFromXML(Parse(R"(<Shop><Product n="22"/></Shop>)"));
    EXPECT_FALSE(plain.isUsingItem);
    EXPECT_EQ(plain.targetItem, 0);
    EXPECT_EQ(plain.targetSells, 0);
    // at() throws on an empty list, which GoogleTest reports as a failure, where operator[] would
    // be undefined behaviour.
    EXPECT_EQ(plain.listProducts.at(0).idProduct, 22) << "the first attribute is the product, whatever its name";
}

TEST_F(MissionSceneRecordsTest, TownReadsEveryBuildingByItsNumber) {
    const auto& town = missionState.records.townDataMission;
    // The expected ids are not ascending, so this also holds the reader to keeping the list
    // unsorted.
    EXPECT_EQ(town.buildingsOpen, (std::vector<int>{5, 0, 4, 1, 2, 3, 9}));
    EXPECT_TRUE(town.isCanSick);
    EXPECT_EQ(town.targetTraning.targetNumber, 2);
    EXPECT_EQ(town.targetTraning.targetLevel, 3);
    EXPECT_EQ(town.targetNumberLoterry, 3);
    EXPECT_EQ(town.itemsInShop, (std::vector<int>{7, 22}));
    EXPECT_EQ(town.typesMedia, (std::vector<int>{0, 1}));
    EXPECT_EQ(town.typesResearch, (std::vector<int>{0}));
    ASSERT_EQ(town.staffsData.size(), 2u);
    const auto& hired = town.staffsData[0];
    EXPECT_EQ(hired.index, 0);
    EXPECT_EQ(hired.idStaff, 2);
    EXPECT_TRUE(hired.isHired);
    EXPECT_EQ(hired.startLevel, 2);
    EXPECT_EQ(hired.currentLevel, 2);
    EXPECT_EQ(hired.targetLevel, 3);
    EXPECT_EQ(hired.maxLevel, 3);
    const auto& offered = town.staffsData[1];
    EXPECT_EQ(offered.index, 1);
    EXPECT_EQ(offered.idStaff, 1);
    EXPECT_FALSE(offered.isHired);
    EXPECT_EQ(offered.startLevel, 1);
    EXPECT_EQ(offered.maxLevel, 1);
}

TEST_F(MissionSceneRecordsTest, StaffEntryWithoutKindEndsTheListWithALogLine) {
    std::vector<std::string> lines;
    // The observer holds a reference to the local vector, so it has to be removed before the test
    // returns; a later log line would otherwise be added to a destroyed vector. No ASSERT may
    // stand between the two SetObserver calls, since it could leave early.
    platform::Log::SetObserver([&](platform::LogLevel, const std::string& line) { lines.push_back(line); });
    TownDataMission town;
    town.GetDataFromXML(Parse(R"(<City><B id="0"><S id="1"/><S startNumber="True"/><S id="3"/></B></City>)"));
    platform::Log::SetObserver(nullptr);

    // The second entry has no id and ends the reading, so entry 3 is missing too, although it is
    // well formed itself.
    EXPECT_EQ(Collect(town.staffsData, &StaffData::idStaff), (std::vector<int>{1}));
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 can only match at the start, so this is a prefix test; the rest of the
    // line is free to change.
    EXPECT_EQ(lines[0].rfind("Why null", 0), 0u) << lines[0];
    EXPECT_EQ(town.targetTraning.targetNumber, 0) << "no \"number\": no training target";
    EXPECT_EQ(town.targetTraning.targetLevel, 1);
    EXPECT_FALSE(town.isCanSick);
}

}  // namespace
