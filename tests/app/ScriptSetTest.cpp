#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ProcessValues.hpp"
#include "level/CommonObjectScript.hpp"
#include "support/GameFixture.hpp"

namespace {

class ScriptSetTest : public testsupport::GameFixture {};

// A script that sets a value the game's sums cannot carry (money that wraps when a sale adds to it,
// a weekday 11, a negative purse) is told so, and the value stays as it was.
TEST_F(ScriptSetTest, AValueOutsideItsRangeIsRefusedAndKept) {
    struct Case {
        std::string name;
        std::string value;
        std::string accepts;
    };
    const std::vector<Case> cases = {
        {"CommonObjectScript.dollar", "-2147483648", "0 to 999999999"},
        {"CommonObjectScript.dollar", "2147483647", "0 to 999999999"},
        {"CommonObjectScript.idDay", "2147483647", "1 to 7"},
        {"CommonObjectScript.idDay", "11", "1 to 7"},
        {"CommonObjectScript.idDay", "0", "1 to 7"},
        {"ShopCenterScript.bonusCustomer", "2147483647", "0 to 100000"},
        {"VariableSystem.diamond", "-1", "0 to 999999999"},
        {"VariableSystem.heart", "6", "0 to 5"},
        {"CommonObjectScript.maxTimeOfMission", "0", "a whole number from 1 to 999"},
        {"CommonObjectScript.maxTimeOfMission", "2.5", "a whole number from 1 to 999"},
        {"MissionData.targetCommon.startMoney", "2147483647", "0 to 999999999"},
        {"MissionData.targetCommon.maxCustomer", "1000000000", "0 to 100000"},
        {"CommonObjectScript.arrayMaterials[0]", "-5", "0 to 999999"},
        {"Time.timeScale", "1000", "0 to 100"},
    };
    for (const Case& c : cases) {
        const std::string before = Run("get " + c.name);
        EXPECT_EQ(Run("set " + c.name + " " + c.value),
                  "error: set " + c.name + " cannot take " + c.value + " (it takes " + c.accepts + ")");
        EXPECT_EQ(Run("get " + c.name), before) << c.name << " " << c.value;
    }
}

TEST_F(ScriptSetTest, TheEndsOfARangeAreTaken) {
    for (const std::string line : {"CommonObjectScript.idDay 7", "CommonObjectScript.idDay 1", "VariableSystem.diamond 0",
                                   "ShopCenterScript.bonusCustomer 100000", "CommonObjectScript.maxTimeOfMission 3"}) {
        const std::string name = line.substr(0, line.find(' '));
        const std::string value = line.substr(line.find(' ') + 1);
        EXPECT_EQ(Run("set " + line), name + " = " + value);
    }
}

// The guide counts its steps, but nothing in a play follows a step a script sets.
TEST_F(ScriptSetTest, AValueNothingFollowsIsReadOnly) {
    EXPECT_EQ(Run("set CommonObjectScript.indexGuide 3"), "error: set CommonObjectScript.indexGuide cannot take 3");
    EXPECT_EQ(Run("get CommonObjectScript.indexGuide"), "CommonObjectScript.indexGuide = 1");
}

// The days left are the clock that ends a play: set to one, the play ends with that day.
TEST_F(ScriptSetTest, SettingTheDaysLeftMovesTheEndOfThePlay) {
    ASSERT_EQ(Run("mission 1"), "mission = 1");
    StepSeconds(3);
    Run("tap CommonObject/NewItemsPopup/Main/Ok");
    ASSERT_EQ(Run("set CommonObjectScript.isGuide false"), "CommonObjectScript.isGuide = false");
    ASSERT_EQ(Run("set CommonObjectScript.maxTimeOfMission 1"), "CommonObjectScript.maxTimeOfMission = 1");
    StepSeconds(CommonObjectScript::kSecondsPerDay + 1);
    EXPECT_EQ(Run("get CommonObjectScript.isPlayOver"), "CommonObjectScript.isPlayOver = true");
}

// The values of a running place keep to their ranges as well.
TEST_F(ScriptSetTest, APlacesValueOutsideItsRangeIsRefused) {
    ASSERT_EQ(Run("mission 8"), "mission = 8");
    StepSeconds(3);
    for (const std::string line : {"Farm[0].stage 4", "Farm[0].stage 0", "Farm[0].timeGrowUp -1"}) {
        const std::string name = line.substr(0, line.find(' ')), value = line.substr(line.find(' ') + 1);
        EXPECT_EQ(Run("set " + line).rfind("error: set " + name + " cannot take " + value + " (it takes ", 0), 0u) << line;
    }
    EXPECT_EQ(Run("get Farm[0].stage"), "Farm[0].stage = 1");
    EXPECT_EQ(Run("set Farm[0].stage 3"), "Farm[0].stage = 3");
}

// The level frame shows money and diamonds a script sets, as it shows those a player earns.
TEST_F(ScriptSetTest, TheFrameShowsTheMoneyAndDiamondsSet) {
    ASSERT_EQ(Run("mission 8"), "mission = 8");
    StepSeconds(3);
    ASSERT_EQ(Run("set VariableSystem.diamond 3"), "VariableSystem.diamond = 3");
    ASSERT_EQ(Run("set CommonObjectScript.dollar 1234"), "CommonObjectScript.dollar = 1234");
    Step(2);
    EXPECT_EQ(Label("CommonObject/FrameObject/Fr_diamond/Lb_diamond"), "3");
    EXPECT_EQ(Label("CommonObject/FrameObject/Fr_dollar/Lb_money"), "1,234");
}

// A number declared settable without its range would let scripts overflow it again.
TEST(ProcessValuesRangeTest, ASettableNumberNeedsItsRange) {
    static int count = 0;
    EXPECT_THROW(ProcessValues::Declare("RangeTest.count", count, 0, ProcessValues::Access::Settable), std::logic_error);
}

struct FieldTestState {
    int count = 3;
    bool open = true;
};

TEST(ProcessValuesFieldTest, AStateFieldStartsAndResetsAtItsStructsOwnValue) {
    static FieldTestState state;
    ProcessValues::DeclareField("FieldTest.count", state, &FieldTestState::count, ProcessValues::Within<int>{0, 9});
    ProcessValues::DeclareField("FieldTest.open", state, &FieldTestState::open);
    state.count = 8;
    state.open = false;
    ProcessValues::ResetGroup("FieldTest.");
    EXPECT_EQ(state.count, 3);
    EXPECT_TRUE(state.open);
}

}  // namespace
