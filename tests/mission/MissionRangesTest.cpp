/*
 * Feeds small missions written as text to MissionData::ReadText and checks where the accepted
 * ranges end. One test takes values that parse as numbers but make no sense in a mission, and
 * expects a DataError naming resource, element and attribute. The other takes values on the edge
 * of the range and expects them in missionState.records unchanged. Most texts come from the
 * Mission helper, which wraps the attribute under test in an otherwise valid mission, so that
 * nothing else can cause the refusal.
 */
#include <string>

#include <gtest/gtest.h>

#include "mission/MissionData.hpp"
#include "mission/MissionFixture.hpp"
#include "mission/MissionLimits.hpp"
#include "mission/MissionState.hpp"
#include "platform/DataError.hpp"

namespace {

// The smallest mission, with one attribute put in where the placeholders stand.
std::string Mission(const std::string& target, const std::string& star = "", const std::string& shop = "", const std::string& farm = "") {
    // The target and star pieces follow a space already in the text, but shop is joined straight
    // to the tag name, so its argument must begin with a space. The farm piece is child elements,
    // not attributes. startMoney and timeMission are fixed here, and XML forbids repeating an
    // attribute, so cases about those two write out their own text.
    return "<Missions><Target startMoney=\"500\" timeMission=\"10\" " + target + "/><Farm>" + farm + "</Farm><Factory open=\"0\"/><Shop" +
           shop + "/><City/><Star " + star + "/></Missions>";
}

class MissionRangesTest : public MissionFixture {};

TEST_F(MissionRangesTest, NumbersOutsideWhatTheyMeanAreRefusedNamingTheFile) {
    struct Case {
        const char* why;
        // Owns its text, because Mission returns a temporary string that a plain pointer would
        // outlive.
        std::string text;
        const char* element;
        const char* attribute;
    };
    // The rows that spell out their own text have a Target and no Farm, yet the error must name
    // Target, so its values have to be checked before the missing section is noticed. In the first
    // row 2147483647 still fits 32 bits, but with half again, 1073741823, it comes to 3221225470,
    // which does not. It is therefore the range that refuses it, not the parsing.
    const Case cases[] = {
        // Half of it again for MoreMoney would not fit the money a play holds.
        {"the largest start money", "<Missions><Target startMoney=\"2147483647\" timeMission=\"10\"/></Missions>", "Target", "startMoney"},
        {"debt at the start", "<Missions><Target startMoney=\"-1\" timeMission=\"10\"/></Missions>", "Target", "startMoney"},
        {"a money target below 0", Mission("targetMoney=\"-5\""), "Target", "targetMoney"},
        // The store multiplies the customers it admits.
        {"the largest customer count", Mission("maxCustomer=\"2147483647\""), "Target", "maxCustomer"},
        {"fewer than no customers", Mission("maxCustomer=\"-1\""), "Target", "maxCustomer"},
        {"a rating target below 0", Mission("targetCustomerRate=\"-2\""), "Target", "targetCustomerRate"},
        {"a mission of a million days", "<Missions><Target startMoney=\"5\" timeMission=\"1000000\"/></Missions>", "Target", "timeMission"},
        {"a place that does not exist", Mission("startScreen=\"7\""), "Target", "startScreen"},
        {"a star for money below 0", Mission("", "twoStar=\"-1\""), "Star", "twoStar"},
        {"a star for more money than a play holds", Mission("", "threeStar=\"2147483647\""), "Star", "threeStar"},
        {"a star paying more diamonds than a sum holds", Mission("", "reward=\"1-2-2147483647\""), "Star", "reward"},
        {"a sales target below 0", Mission("", "", " targetSells=\"-3\""), "Shop", "targetSells"},
        {"a harvest target below 0", Mission("", "", "", "<Harvest id=\"1\" targethaverst=\"-4\"/>"), "Farm/Harvest", "targethaverst"},
        // Fields, machines and staff have four levels; the pictures and prices stop there.
        {"a field below the first level", Mission("", "", "", "<Field id=\"1\" startNumber=\"1\" startLevel=\"-1\"/>"), "Farm/Field",
         "startLevel"},
        {"a field past the last level", Mission("", "", "", "<Field id=\"1\" startNumber=\"1\" maxLevel=\"9\"/>"), "Farm/Field",
         "maxLevel"},
    };
    for (const auto& c : cases) {
        try {
            // The mission is parsed from c.text, and the path serves as the name that the error
            // must report.
            MissionData::ReadText("Mission/DataMission9", c.text);
            ADD_FAILURE() << c.why << " was read";
        } catch (const platform::DataError& error) {
            EXPECT_EQ(error.Resource(), "Mission/DataMission9") << c.why;
            EXPECT_EQ(error.Element(), c.element) << c.why << ": " << error.what();
            EXPECT_EQ(error.Attribute(), c.attribute) << c.why << ": " << error.what();
        }
    }
}

TEST_F(MissionRangesTest, TheLargestValuesAllowedAreReadAsWritten) {
    // Built from the constant, so the test follows the limit if it changes. The limit itself must
    // be accepted: the check has to refuse only what lies above it.
    const std::string most = std::to_string(MissionLimits::kMaxMoney);
    // Also covers the lower edge: 0 customers and a reward of three zeros are valid, while -1
    // customers is refused above. Equal sums for two and three stars are accepted too.
    MissionData::ReadText("Mission/DataMission9", Mission("targetMoney=\"" + most + "\" maxCustomer=\"0\" startScreen=\"3\"",
                                                          "twoStar=\"" + most + "\" threeStar=\"" + most + "\" reward=\"0-0-0\""));
    EXPECT_EQ(missionState.records.targetCommon.targetMoney, MissionLimits::kMaxMoney);
    EXPECT_EQ(missionState.records.targetCommon.maxCustomer, 0);
    // The attribute is called startScreen but is stored as startScene. Place 3 is read here, while
    // 7 is refused in the test above.
    EXPECT_EQ(missionState.records.targetCommon.startScene, 3);
    EXPECT_EQ(missionState.records.starMission.threeStar, MissionLimits::kMaxMoney);
}

}  // namespace
