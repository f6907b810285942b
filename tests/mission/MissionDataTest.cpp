/*
 * Drives MissionData through its three entry points, READ_XML by number, ReadResource by path and
 * ReadText from memory, and checks what ends up in the shared missionState.records. Good reads are
 * compared value by value, while refused ones must throw a DataError that names the place at
 * fault. The tests on refused reads share one pattern: read mission 1, change it with Play,
 * attempt the read, then confirm that both the file's values and the changes survived. The records
 * are global, so the tests rely on the fixture resetting them before and after.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mission/MissionData.hpp"
#include "mission/MissionFixture.hpp"
#include "mission/MissionState.hpp"
#include "platform/DataError.hpp"
#include "platform/Resources.hpp"

namespace {

class MissionDataTest : public MissionFixture {
protected:
    // A few play-time changes that a failed or refused read must not undo.
    static void Play() {
        // Needs mission 1 to be read first, because at(0) throws on an empty list. The three
        // values differ from those a read gives (2000, 2 and 0), so a reload cannot pass for a
        // kept change.
        missionState.records.targetCommon.currentNumber = 55;
        missionState.records.farmDataMission.fieldFarms.at(0).currentLevel = 3;
        missionState.records.shopDataMission.listProducts.at(0).typeShow = 1;
    }
    // Mixes values from the file with the three set by Play. A read that wrote part of its data
    // before failing would upset the first kind, and one that reloaded mission 1 would upset the
    // second.
    static void ExpectPlayedMission1() {
        // The path belongs to the records too: after a refused read it must still name the mission
        // in play, not the one that was attempted.
        EXPECT_EQ(missionState.records.readXML.Path(), "Mission/DataMission1");
        EXPECT_EQ(missionState.records.targetCommon.startMoney, 2000);
        EXPECT_EQ(missionState.records.targetCommon.currentNumber, 55);
        EXPECT_EQ(missionState.records.farmDataMission.fieldFarms.at(0).currentLevel, 3);
        EXPECT_EQ(missionState.records.shopDataMission.listProducts.at(0).typeShow, 1);
        EXPECT_EQ(missionState.records.townDataMission.buildingsOpen.size(), 7u);
        EXPECT_EQ(missionState.records.tip_en, "Sell bread early.");
        EXPECT_EQ(missionState.records.itemsInNew.size(), 3u);
    }
    static void ExpectEveryDefaultOfMission12() {
        const auto& target = missionState.records.targetCommon;
        // startMoney and timeMission are required, as the NoStartMoney and NoTimeMission cases
        // show, so the 500 here and the 1 day below come from the file. The rest of the target
        // holds defaults, and two of those are not zero: 100 customers and scene 1.
        EXPECT_EQ(target.startMoney, 500);
        EXPECT_EQ(target.targetMoney, 0);
        EXPECT_EQ(target.maxTime, 1);
        EXPECT_EQ(target.targetCustomerRate, 0);
        EXPECT_EQ(target.maxCustomer, 100);
        EXPECT_EQ(target.startScene, 1);
        EXPECT_TRUE(target.itemsInShop.empty());
        EXPECT_EQ(missionState.records.starMission.twoStar, 0);
        EXPECT_EQ(missionState.records.starMission.threeStar, 0);
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into more macro arguments.
        EXPECT_EQ(missionState.records.starMission.reward, (std::array<int, 3>{0, 0, 0}));
        EXPECT_TRUE(missionState.records.tip_en.empty());
        EXPECT_TRUE(missionState.records.tip_vi.empty());
        EXPECT_TRUE(missionState.records.itemsInNew.empty());
        EXPECT_TRUE(missionState.records.farmDataMission.fieldFarms.empty());
        EXPECT_TRUE(missionState.records.farmDataMission.breedsFarm.empty());
        EXPECT_EQ(missionState.records.farmDataMission.harvestField.targetNumber, 0);
        EXPECT_EQ(missionState.records.factoryDataMission.positionUnlock.positionUnLockBegin, 0);
        EXPECT_EQ(missionState.records.factoryDataMission.targetProducts, 0);
        EXPECT_TRUE(missionState.records.factoryDataMission.machinedatas.empty());
        EXPECT_TRUE(missionState.records.shopDataMission.listProducts.empty());
        EXPECT_EQ(missionState.records.shopDataMission.targetSells, 0);
        EXPECT_TRUE(missionState.records.townDataMission.buildingsOpen.empty());
        EXPECT_TRUE(missionState.records.townDataMission.staffsData.empty());
        EXPECT_TRUE(missionState.records.townDataMission.typesMedia.empty());
        EXPECT_EQ(missionState.records.readXML.Path(), "Mission/DataMission12");
    }
};

TEST_F(MissionDataTest, ReadsTheCommonTargetStarsTipsAndNewItems) {
    MissionData::READ_XML(1);
    const auto& target = missionState.records.targetCommon;
    EXPECT_EQ(target.startMoney, 2000);
    EXPECT_EQ(target.currentNumber, 2000) << "the fund is also the money held at start";
    EXPECT_EQ(target.targetMoney, 3000);
    EXPECT_EQ(target.maxTime, 12);
    EXPECT_EQ(target.targetCustomerRate, 90);
    EXPECT_EQ(target.maxCustomer, 40);
    // The order is compared as well as the content, since vector equality goes element by element.
    EXPECT_EQ(target.itemsInShop, (std::vector<int>{7, 8, 22}));
    EXPECT_EQ(target.startScene, 2);

    // A three-star sum below the two-star sum is unusual but valid; the fourth reward is not read.
    EXPECT_EQ(missionState.records.starMission.twoStar, 2500);
    EXPECT_EQ(missionState.records.starMission.threeStar, 1500);
    EXPECT_EQ(missionState.records.starMission.reward, (std::array<int, 3>{1, 2, 3}));

    EXPECT_EQ(missionState.records.tip_en, "Sell bread early.");
    EXPECT_EQ(missionState.records.tip_vi, "Hãy bán bánh mì sớm.");

    // This must be an ASSERT: the lines below index up to 2, which is undefined behaviour on a
    // shorter vector.
    ASSERT_EQ(missionState.records.itemsInNew.size(), 3u) << "every child element is an item, whatever its name";
    EXPECT_EQ(missionState.records.itemsInNew[0].type, "field");
    EXPECT_EQ(missionState.records.itemsInNew[0].level, 1) << "level defaults to 1";
    EXPECT_EQ(missionState.records.itemsInNew[1].type, "machine");
    EXPECT_EQ(missionState.records.itemsInNew[1].id, 3);
    EXPECT_EQ(missionState.records.itemsInNew[1].level, 2);
    EXPECT_EQ(missionState.records.itemsInNew[2].id, 10);
    EXPECT_EQ(missionState.records.readXML.Path(), "Mission/DataMission1");
}

TEST_F(MissionDataTest, SmallestMissionTakesEveryDefault) {
    MissionData::READ_XML(12);  // "Mission/DataMission12": the number is written without leading zeros
    ExpectEveryDefaultOfMission12();
}

TEST_F(MissionDataTest, EveryReadStartsFromFreshRecords) {
    MissionData::READ_XML(1);
    Play();
    // Reading the same mission again is a restart, not a no-op: money goes from 55 back to 2000,
    // the field level from 3 to 2 and typeShow from 1 to 0.
    MissionData::READ_XML(1);
    EXPECT_EQ(missionState.records.targetCommon.currentNumber, 2000);
    EXPECT_EQ(missionState.records.farmDataMission.fieldFarms.at(0).currentLevel, 2);
    EXPECT_EQ(missionState.records.shopDataMission.listProducts.at(0).typeShow, 0);

    MissionData::READ_XML(12);
    EXPECT_TRUE(missionState.records.tip_en.empty()) << "a mission without a tip clears the previous one";
    EXPECT_TRUE(missionState.records.itemsInNew.empty());

    // The records of one read are filled again two reads later, and a read that fails half-way
    // leaves half-filled records behind: the smallest mission still takes every default after
    // either, in both turns of the two sets.
    for (int turn = 0; turn < 2; ++turn) {
        MissionData::READ_XML(1);
        // Mission 2 breaks only at its second building, so by then the earlier sections have been
        // filled in. Those leftovers are what the next read has to clear.
        EXPECT_THROW(MissionData::READ_XML(2), platform::DataError);
        MissionData::READ_XML(12);
        ExpectEveryDefaultOfMission12();
    }
}

TEST_F(MissionDataTest, MissionZeroOrBelowChangesNothing) {
    MissionData::READ_XML(1);
    Play();
    // Levels of 0 and below are ignored without an error, unlike a number past the last mission,
    // such as 101, which throws. The played state is checked after each level, so a failure points
    // to the call that caused it.
    for (int level : {0, -1, -30}) {
        EXPECT_NO_THROW(MissionData::READ_XML(level));
        ExpectPlayedMission1();
    }
}

TEST_F(MissionDataTest, FailedReadsLeaveThePreviousMissionUsable) {
    MissionData::READ_XML(1);
    Play();
    // An empty element and attribute mean that the error concerns the file as a whole, because no
    // element could be reached in it.
    struct Case {
        int level;
        std::string resource;
        std::string element;
        std::string attribute;
    };
    const Case cases[] = {
        {2, "Mission/DataMission2", "City/Building[2]", "id"},  // fails after four good sections
        {3, "Mission/DataMission3", "", ""},                    // malformed XML
        {4, "Mission/DataMission4", "", ""},                    // no such file
        {101, "Mission/DataMission101", "", ""},                // beyond the last mission
    };
    // Mission 1 is not read again between cases, so the same played records must outlast all four
    // failures in a row.
    for (const auto& c : cases) {
        try {
            MissionData::READ_XML(c.level);
            // Reached only when nothing was thrown. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "mission " << c.level << " was read";
        } catch (const platform::DataError& error) {
            EXPECT_EQ(error.Resource(), c.resource);
            EXPECT_EQ(error.Element(), c.element);
            EXPECT_EQ(error.Attribute(), c.attribute);
        }
        ExpectPlayedMission1();
    }
}

TEST_F(MissionDataTest, BrokenRulesNameFileElementAndAttribute) {
    struct Case {
        const char* file;
        const char* element;
        const char* attribute;
    };
    // Element paths start below the root and are joined by slashes, and a number in brackets picks
    // one of several, so Farm/Field[2] is the second field. The attribute is empty when the
    // element itself is missing or wrong, as with NoTarget.
    const Case cases[] = {
        {"NotMissions", "Mission", ""},
        {"NoTarget", "Target", ""},
        {"NoStartMoney", "Target", "startMoney"},
        {"TimeMissionNotNumber", "Target", "timeMission"},
        // A mission without days would never end.
        {"NoTimeMission", "Target", "timeMission"},
        {"TimeMissionZero", "Target", "timeMission"},
        {"TimeMissionNegative", "Target", "timeMission"},
        {"StartMoneyOver32Bits", "Target", "startMoney"},
        {"ItemWithEmptyPiece", "Target", "item"},
        {"NoFarm", "Farm", ""},
        {"FarmFailNotBoolean", "Farm", "fail"},
        {"FieldStartNumberOver16Bits", "Farm/Field", "startNumber"},
        {"SecondFieldUnknownKind", "Farm/Field[2]", "id"},
        {"BreedUnknown", "Farm/Breed", "id"},
        {"HarvestWithoutTarget", "Farm/Harvest", "targethaverst"},
        {"FactoryFailFirst", "Factory", "fail"},  // the open positions must be the first attribute
        {"FactoryWithoutAttributes", "Factory", ""},
        {"MachineUnknownType", "Factory/Machine", "id"},
        {"ProductNumberNotFirst", "Shop/Product", "startNumber"},
        {"WeatherWithoutStartNumber", "Shop/Gift", "startNumber"},
        {"BuildingWithoutId", "City/Building", "id"},
        {"TrainingWithoutLevel", "City/Building", "level"},
        {"StaffUnknownKind", "City/Building/Staff", "id"},
        {"SupermarketItemNotProduct", "City/Building/Item", "id"},
        {"RewardTwoPieces", "Star", "reward"},
        {"RewardPieceNotNumber", "Star", "reward"},
        {"NewItemWithoutType", "NewItem/Item", "type"},
    };
    for (const auto& c : cases) {
        // These files have names instead of numbers, so they go through ReadResource. READ_XML
        // could not reach them, as it builds its path from a mission number.
        std::string path = std::string("defects/") + c.file;
        try {
            MissionData::ReadResource(path);
            ADD_FAILURE() << path << " was read";
        } catch (const platform::DataError& error) {
            // The error must carry the path just as it was passed in, folder included, for example
            // defects/NoFarm.
            EXPECT_EQ(error.Resource(), path);
            EXPECT_EQ(error.Element(), c.element) << path << ": " << error.what();
            EXPECT_EQ(error.Attribute(), c.attribute) << path << ": " << error.what();
        }
    }
}

TEST_F(MissionDataTest, ReadingTheBytesInMemoryReadsWhatTheFileReads) {
    MissionData::READ_XML(1);
    Play();
    // A good mission gives the same records; every refusal names the same place.
    for (const char* path : {"defects/NoTarget", "defects/SecondFieldUnknownKind", "defects/RewardPieceNotNumber", "Mission/DataMission2",
                             "Mission/DataMission3"}) {
        // Declared outside the try so that it outlives the exception. It stays empty if the file
        // is read without an error, which the ASSERT below relies on.
        std::string fromFile;
        try {
            MissionData::ReadResource(path);
        } catch (const platform::DataError& error) {
            // Copies the text, because the pointer from what() is not valid once the exception is
            // gone.
            fromFile = error.what();
        }
        ASSERT_FALSE(fromFile.empty()) << path;
        try {
            // The bytes carry no name of their own, so the path is passed beside them, and the
            // error can then match the one from the file.
            MissionData::ReadText(path, platform::Resources::RequireText(path));
            ADD_FAILURE() << path << " was read from memory";
        } catch (const platform::DataError& error) {
            // One side is a std::string, so the characters are compared and not the pointers.
            EXPECT_EQ(error.what(), fromFile);
        }
        // By now the mission has been refused twice, once from the file and once from memory, and
        // neither attempt may touch the played records.
        ExpectPlayedMission1();
    }
    // The accepted case comes last because a successful read replaces the records, and the checks
    // inside the loop need the played ones.
    MissionData::ReadText("Mission/DataMission1", platform::Resources::RequireText("Mission/DataMission1"));
    EXPECT_EQ(missionState.records.readXML.Path(), "Mission/DataMission1");
    EXPECT_EQ(missionState.records.targetCommon.startMoney, 2000);
    EXPECT_EQ(missionState.records.townDataMission.buildingsOpen.size(), 7u);
    EXPECT_EQ(missionState.records.tip_en, "Sell bread early.");
    EXPECT_EQ(missionState.records.itemsInNew.size(), 3u);
}

}  // namespace
