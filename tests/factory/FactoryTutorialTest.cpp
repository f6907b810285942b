#include <gtest/gtest.h>

#include "factory/FactoryState.hpp"
#include "frontend/LoadingScene.hpp"
#include "level/LevelState.hpp"
#include "platform/Input.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Button.hpp"
#include "profile/ProfileState.hpp"

#include "FactoryFixture.hpp"

namespace {

using factorytest::FactoryFixture;
using Factory = FactoryScenesController;

// The factory tutorials advance the tutorial panels' step counter at their hooks; the panels
// themselves (which move the counter between the hooks) are set here as they would set it.
class FactoryTutorialTest : public FactoryFixture {
protected:
    int& Step() { return CreatAndControlPanelHelp::state.countClickHelpPanel; }
    void PlayGuided(int mission) {
        StartMission(mission, true);
        profileState.player.guidedLevels.assign(100, true);
        profileState.player.guidedLevels[static_cast<size_t>(mission - 1)] = false;
        WalkIntoFactory();
        ASSERT_TRUE(factoryState.isHelp);
    }
    void Hold(const std::string& path, float seconds) {
        platform::Vec2 at = platform::SceneManager::FindPath(path)->WorldPosition();
        platform::Input::PointerDown(at);
        StepSeconds(seconds);
        platform::Input::PointerUp(at);
        FactoryFixture::Step(2);
    }
    void Wait(float seconds) { StepSeconds(seconds); }
};

TEST_F(FactoryTutorialTest, MissionOneWalksFromTheFreeSpotToTheFirstBreadOnTheBeltAndBackToTheFarm) {
    PlayGuided(1);
    levelState.arrayMaterials[0] = 1;
    // Before its step the spot takes no tap.
    ASSERT_TRUE(Press(Cell(5)));
    Wait(0.3f);
    EXPECT_FALSE(Exists(Cell(5) + "/Cicle"));
    // The first lines ring the locked spots, not the free one.
    EXPECT_TRUE(Exists(Cell(1) + "/CircleHelp"));
    EXPECT_FALSE(Exists(Cell(5) + "/CircleHelp"));
    Step() = 3;
    ASSERT_TRUE(Press(Cell(5)));
    EXPECT_EQ(Step(), 4);
    Wait(0.3f);
    std::string machineButton = Cell(5) + "/Cicle/buttonView/Button0";
    ASSERT_TRUE(Exists(machineButton));
    // A tap buys nothing yet: the step wants the button held.
    ASSERT_TRUE(Press(machineButton));
    EXPECT_EQ(MachineAt(5), nullptr);
    Hold(machineButton, 0.3f);
    EXPECT_EQ(Step(), 6);
    ASSERT_TRUE(Press(machineButton));
    EXPECT_EQ(Step(), 7);
    ASSERT_NE(MachineAt(5), nullptr);
    EXPECT_EQ(levelState.dollar, 1000 - 300);

    Step() = 10;
    ASSERT_TRUE(Press(MachinePath(5)));
    EXPECT_EQ(Step(), 11);
    Wait(0.3f);
    std::string bread = MachinePath(5) + "/buttonView/Button0";
    Hold(bread, 0.3f);
    EXPECT_EQ(Step(), 13);
    EXPECT_TRUE(MachineAt(5)->IDProductQueue.empty());
    Step() = 15;
    ASSERT_TRUE(Press(bread));
    EXPECT_EQ(Step(), 16);
    EXPECT_EQ(Get("Machine[5].queue"), "7");
    // The tutorial finishes the bread with a diamond: the clock waits for it, and shows no time.
    Wait(20);
    EXPECT_EQ(Get("Machine[5].queue"), "7");
    EXPECT_EQ(Get("Machine[5].timeLeft"), "0");

    Step() = 18;
    int diamonds = profileState.player.diamond;
    ASSERT_TRUE(Press(MachinePath(5) + "/ProductQueue/ButtonPay/Object"));
    EXPECT_EQ(profileState.player.diamond, diamonds - 1);
    Wait(1);
    EXPECT_EQ(Step(), 19);
    EXPECT_EQ(levelState.arrayProducts[0], 1);
    EXPECT_TRUE(factoryState.isHelp);
    Wait(11);
    // The bread has left through the hatch: the factory tutorial is over and the farm guide goes on.
    EXPECT_FALSE(factoryState.isHelp);
    EXPECT_TRUE(levelState.isGuide);
    EXPECT_TRUE(WaitForScene("Farm"));
}

TEST_F(FactoryTutorialTest, MissionThirteenEndsItsTutorialWithTheFirstRepair) {
    PlayGuided(13);
    ASSERT_TRUE(Press(MachinePath(6)));
    EXPECT_FALSE(MachineAt(6)->isRepairing) << "before its step the machine takes no tap";
    Step() = 1;
    ASSERT_TRUE(Press(MachinePath(6)));
    EXPECT_TRUE(MachineAt(6)->isRepairing);
    EXPECT_FALSE(factoryState.isHelp);
    EXPECT_FALSE(levelState.isGuide);
    EXPECT_TRUE(profileState.player.guidedLevels[12]);
}

TEST_F(FactoryTutorialTest, MissionFourSellsAMachineAndCannotCancelTheSale) {
    PlayGuided(4);
    Step() = 1;
    ASSERT_TRUE(Press(MachinePath(6)));
    EXPECT_EQ(Step(), 2);
    Wait(0.3f);
    ASSERT_TRUE(Press(MachinePath(6) + "/buttonView/Sell"));
    EXPECT_EQ(Step(), 3);
    Wait(0.5f);
    ASSERT_TRUE(Exists("UI Root/PanelComfirm"));
    ASSERT_TRUE(Press("UI Root/PanelComfirm/Main/Cancel"));
    Wait(0.5f);
    EXPECT_TRUE(Exists("UI Root/PanelComfirm"));
    int money = levelState.dollar;
    int refund = MachineAt(6)->costMachine * 3 / 10;
    ASSERT_TRUE(Press("UI Root/PanelComfirm/Main/Ok"));
    Wait(0.5f);
    EXPECT_EQ(MachineAt(6), nullptr);
    EXPECT_EQ(levelState.dollar, money + refund);
    EXPECT_FALSE(factoryState.isHelp);
    EXPECT_TRUE(profileState.player.guidedLevels[3]);
}

TEST_F(FactoryTutorialTest, MissionEightUnlocksTheOneSpotItLeavesEnabled) {
    PlayGuided(8);
    Step() = 1;
    FactoryFixture::Step(1);
    auto enabled = [&](int position) {
        return platform::SceneManager::FindPath(Cell(position))->GetComponent<platform::Button>()->isEnabled;
    };
    EXPECT_FALSE(enabled(1));
    EXPECT_TRUE(enabled(2));
    ASSERT_TRUE(Press(Cell(2)));
    EXPECT_EQ(Step(), 2);
    Wait(0.5f);
    ASSERT_TRUE(Press("UI Root/PanelComfirmUnlock/Main/Cancel"));
    Wait(0.5f);
    ASSERT_TRUE(Exists("UI Root/PanelComfirmUnlock")) << "the tutorial's unlock cannot be called off";
    ASSERT_TRUE(Press("UI Root/PanelComfirmUnlock/Main/Ok"));
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(Get("FactoryScenesController.listUnlockByPlayer"), "4");
    Step() = 5;
    FactoryFixture::Step(1);
    EXPECT_TRUE(enabled(1));
    EXPECT_FALSE(factoryState.isHelp);
    EXPECT_TRUE(profileState.player.guidedLevels[7]);
}

}  // namespace
