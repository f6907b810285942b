/*
 * Plays the factory tutorials of missions 1, 4, 8 and 13 step by step. PlayGuided opens the
 * tutorial of one mission only and walks into the factory; ReadOn then compares the panel's line
 * with the loaded text and taps it away, and Press and Hold perform the action that the step waits
 * for. Between these the tests try actions the step must refuse, and at the end they look for the
 * help flag to fall. The order of the calls is the order of the tutorial, so a step left out
 * leaves the later ones waiting.
 */
#include <gtest/gtest.h>

#include "factory/FactoryState.hpp"
#include "frontend/LoadingScene.hpp"
#include "level/LevelState.hpp"
#include "platform/Input.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Button.hpp"
#include "profile/ProfileState.hpp"
#include "tutorial/PanelHelpController.hpp"

#include "FactoryFixture.hpp"

namespace {

using factorytest::FactoryFixture;
using Factory = FactoryScenesController;

// The factory tutorials as a player meets them: the help panel shows a line, a tap on it reads on,
// and the factory's controls take only the action the step waits for.
class FactoryTutorialTest : public FactoryFixture {
protected:
    // This name hides the fixture's Step that takes a number of frames, which is why the frame
    // steps in this class are written FactoryFixture::Step.
    int& Step() { return CreateAndControlPanelHelp::state.countClickHelpPanel; }
    void PlayGuided(int mission) {
        StartMission(mission, true);
        // All tutorials count as done except this mission's, whose place is mission - 1. This has
        // to happen before the walk into the factory, which decides there whether help runs.
        profileState.player.guidedLevels.assign(100, true);
        profileState.player.guidedLevels[static_cast<size_t>(mission - 1)] = false;
        WalkIntoFactory();
        ASSERT_TRUE(factoryState.isHelp);
    }
    // Presses and releases at the same point, so it counts as a long press and not as a drag. The
    // two frames at the end let the release take effect.
    void Hold(const std::string& path, float seconds) {
        platform::Vec2 at = platform::SceneManager::FindPath(path)->WorldPosition();
        platform::Input::PointerDown(at);
        StepSeconds(seconds);
        platform::Input::PointerUp(at);
        FactoryFixture::Step(2);
    }
    void Wait(float seconds) { StepSeconds(seconds); }

    static constexpr const char* kPanel = "UI Root/CreatAndControlPanelHelp/PanelHelp";
    bool PanelShows() {
        platform::Node* panel = platform::SceneManager::FindPath(kPanel);
        // False both when the panel does not exist and when it exists but is hidden.
        return panel && panel->GetComponent<PanelHelpController>()->IsShown();
    }
    std::string PanelLine() { return Label(std::string(kPanel) + "/Main/Speech/Label"); }
    // An index past the loaded lines throws and fails the test instead of reading beyond the list.
    const std::string& Line(size_t index) { return factoryState.ListTextIntroduce.at(index); }
    /// The player reads the line on the panel and taps it away.
    void ReadOn(const std::string& expectedLine) {
        EXPECT_TRUE(PanelShows());
        EXPECT_EQ(PanelLine(), expectedLine);
        ASSERT_TRUE(Press(std::string(kPanel) + "/Main/BtnNext"));
        FactoryFixture::Step(2);
    }
};

TEST_F(FactoryTutorialTest, MissionOneWalksFromTheFreeSpotToTheFirstBreadOnTheBeltAndBackToTheFarm) {
    PlayGuided(1);
    // One wheat, just enough for the single bread this tutorial makes.
    levelState.arrayMaterials[0] = 1;
    ASSERT_GE(factoryState.ListTextIntroduce.size(), 8u);
    // The first lines ring the locked spots, then the open ones; the free spot takes no tap yet.
    EXPECT_TRUE(Exists(Cell(1) + "/CircleHelp"));
    EXPECT_FALSE(Exists(Cell(5) + "/CircleHelp"));
    // Passes in either case: the tap is refused, or it is taken but opens no popup.
    ASSERT_FALSE(Press(Cell(5)) && Exists(Cell(5) + "/Cicle"));
    ReadOn(Line(0));
    EXPECT_FALSE(Exists(Cell(1) + "/CircleHelp"));
    ReadOn(Line(1));
    ReadOn(Line(2));
    // The panel steps aside and the hand shows the free spot.
    EXPECT_FALSE(PanelShows());
    EXPECT_TRUE(Exists(Cell(5) + "/HandHelp"));
    ASSERT_TRUE(Press(Cell(5)));
    Wait(0.3f);
    std::string machineButton = Cell(5) + "/Cicle/buttonView/Button0";
    ASSERT_TRUE(Exists(machineButton));
    // A tap buys nothing yet: the step wants the button held.
    EXPECT_TRUE(Exists(machineButton + "/HandTapHelp"));
    ASSERT_TRUE(Press(machineButton));
    EXPECT_EQ(MachineAt(5), nullptr);
    // The hold itself must buy nothing; it only moves the tutorial on, so that the tap after it
    // buys the machine for 300 of the 1000 coins.
    Hold(machineButton, 0.3f);
    ASSERT_TRUE(Press(machineButton));
    ASSERT_NE(MachineAt(5), nullptr);
    EXPECT_EQ(levelState.dollar, 1000 - 300);
    Wait(0.5f);

    ReadOn(Line(3));
    ReadOn(Line(4));
    EXPECT_TRUE(Exists(MachinePath(5) + "/HandHelp"));
    ASSERT_TRUE(Press(MachinePath(5)));
    Wait(0.3f);
    std::string bread = MachinePath(5) + "/buttonView/Button0";
    Hold(bread, 0.3f);
    // Holding the product button shows its information without queueing it. The bread enters the
    // queue with the tap after the next line.
    EXPECT_TRUE(MachineAt(5)->IDProductQueue.empty());
    ReadOn(Line(5));
    ASSERT_TRUE(Press(bread));
    EXPECT_EQ(Get("Machine[5].queue"), "7");
    // The tutorial finishes the bread with a diamond: the clock waits for it, and shows no time.
    Wait(20);
    EXPECT_EQ(Get("Machine[5].queue"), "7");
    EXPECT_EQ(Get("Machine[5].timeLeft"), "0");

    ReadOn(Line(6));
    int diamonds = profileState.player.diamond;
    ASSERT_TRUE(Press(MachinePath(5) + "/ProductQueue/ButtonPay/Object"));
    EXPECT_EQ(profileState.player.diamond, diamonds - 1);
    Wait(1);
    EXPECT_EQ(levelState.arrayProducts[0], 1);
    EXPECT_TRUE(factoryState.isHelp);
    ReadOn(Line(7));
    EXPECT_FALSE(PanelShows());
    // Time for the bread to travel along the belt. The help flag must still be set before this
    // wait and be gone after it.
    Wait(11);
    // The bread has left through the hatch: the factory tutorial is over and the farm guide goes on.
    EXPECT_FALSE(factoryState.isHelp);
    EXPECT_TRUE(levelState.isGuide);
    EXPECT_TRUE(WaitForScene("Farm"));
}

TEST_F(FactoryTutorialTest, NoWayOutOfTheFactoryLeavesAStepHalfDone) {
    PlayGuided(1);
    for (size_t line = 0; line < 3; ++line) ReadOn(Line(line));
    for (const char* button : {"Btn_Farm", "Btn_Shop", "Btn_City", "Btn_Storage", "Btn_Task", "Btn_Pause", "Btn_Diamond"})
        EXPECT_FALSE(platform::SceneManager::FindPath(std::string("CommonObject/") + button)->GetComponent<platform::Button>()->isEnabled)
            << button;
    // Tries the other ways out as well: the back key and the pause commands must neither leave the
    // factory nor open the pause panel, and the step must still be waiting afterwards.
    Back();
    Run("pause");
    Run("resume");
    Wait(1);
    EXPECT_EQ(Scene(), "Factory");
    EXPECT_FALSE(Exists("CommonObject/PanelPause"));
    EXPECT_TRUE(Exists(Cell(5) + "/HandHelp")) << "the step still waits for the free spot";
    ASSERT_TRUE(Press(Cell(5)));
    Wait(0.3f);
    EXPECT_TRUE(Exists(Cell(5) + "/Cicle/buttonView/Button0/HandTapHelp"));
}

TEST_F(FactoryTutorialTest, MissionThirteenStartsItsTutorialInTheFactoryAndEndsItWithTheFirstRepair) {
    PlayGuided(13);
    FactoryFixture::Step(2);
    // The mission starts here: the tutorial holds the level from its first line.
    EXPECT_TRUE(levelState.isGuide);
    EXPECT_FALSE(platform::SceneManager::FindPath("CommonObject/Btn_Farm")->GetComponent<platform::Button>()->isEnabled);
    EXPECT_EQ(PanelLine(), Line(0));
    ReadOn(Line(0));
    ASSERT_TRUE(Press(MachinePath(6)));
    // The tutorial ends when the repair begins, not when it is finished: the machine is still
    // being repaired while help and guide are already off and the buttons work again.
    EXPECT_TRUE(MachineAt(6)->isRepairing);
    EXPECT_FALSE(factoryState.isHelp);
    EXPECT_FALSE(levelState.isGuide);
    EXPECT_TRUE(profileState.player.guidedLevels[12]);
    EXPECT_TRUE(platform::SceneManager::FindPath("CommonObject/Btn_Farm")->GetComponent<platform::Button>()->isEnabled);
}

TEST_F(FactoryTutorialTest, MissionFourSellsAMachineAndCannotCancelTheSale) {
    PlayGuided(4);
    ReadOn(Line(0));
    ASSERT_TRUE(Press(MachinePath(6)));
    Wait(0.3f);
    ASSERT_TRUE(Press(MachinePath(6) + "/buttonView/Sell"));
    Wait(0.5f);
    ASSERT_TRUE(Exists("UI Root/PanelComfirm"));
    // The press itself succeeds, but the panel must still stand after half a second.
    ASSERT_TRUE(Press("UI Root/PanelComfirm/Main/Cancel"));
    Wait(0.5f);
    EXPECT_TRUE(Exists("UI Root/PanelComfirm"));
    int money = levelState.dollar;
    // Worked out before the sale, because the machine is gone afterwards. Three tenths in whole
    // numbers: a cost of 300 gives 90, one of 202 gives 60.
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
    // Looks the button up on each call, so it reports the state at that moment and not an earlier
    // one.
    auto enabled = [&](int position) {
        return platform::SceneManager::FindPath(Cell(position))->GetComponent<platform::Button>()->isEnabled;
    };
    ReadOn(Line(0));
    EXPECT_FALSE(enabled(1));
    EXPECT_TRUE(enabled(2));
    ASSERT_TRUE(Press(Cell(2)));
    Wait(0.5f);
    ASSERT_TRUE(Press("UI Root/PanelComfirmUnlock/Main/Cancel"));
    Wait(0.5f);
    ASSERT_TRUE(Exists("UI Root/PanelComfirmUnlock")) << "the tutorial's unlock cannot be called off";
    ASSERT_TRUE(Press("UI Root/PanelComfirmUnlock/Main/Ok"));
    // Opening the spot of Cell(2) puts 4 into this list, so its entries do not follow the numbers
    // that Cell takes.
    EXPECT_EQ(Get("FactoryScenesController.listUnlockByPlayer"), "4");
    Wait(0.5f);
    ReadOn(Line(1));
    FactoryFixture::Step(2);
    // The other spot stays disabled until the last line has been read, not just until the unlock
    // is paid.
    EXPECT_TRUE(enabled(1));
    EXPECT_FALSE(factoryState.isHelp);
    EXPECT_TRUE(profileState.player.guidedLevels[7]);
}

}  // namespace
