/*
 * Checks that a player without diamonds gets a toast saying why a diamond button did nothing. The
 * tests start a mission, walk the interface by node paths to the button, then empty the purse and
 * tap. The toast is compared with the English table's text for a key, so rewording that text
 * breaks no test.
 */
#include <string>

#include <gtest/gtest.h>

#include "common/LanguageTables.hpp"
#include "frontend/MissionControl.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"
#include "store/ShopCenterScript.hpp"
#include "town/TownFixture.hpp"

namespace {

// Until the diamond store is part of the game, a player short of diamonds inside a play is told
// so, as on the map, instead of a button that does nothing.
class DiamondNoticeTest : public towntest::TownFixture {
protected:
    std::string Text(const char* key) { return (*LanguageTables::state.generalEN)[key]; }
    std::string Toast() { return Label("AudioControl/Toast/Label"); }
    // The purse is emptied right before the tap, so nothing earned or spent on the way there
    // matters. The two steps let the toast appear before it is read.
    void TapWithoutDiamonds(const std::string& path) {
        profileState.player.diamond = 0;
        Tap(path);
        Step(2);
    }
};

TEST_F(DiamondNoticeTest, TheLevelFramesDiamondButtonSaysTheStoreIsClosed) {
    StartMission(2);
    TapWithoutDiamonds("CommonObject/Btn_Diamond");
    EXPECT_EQ(Toast(), Text("Diamond_shop_closed"));
}

TEST_F(DiamondNoticeTest, TheFarmsSpeedUpTellsAPlayerShortOfDiamonds) {
    StartMission(8);
    Tap("UI Root/Farm/PanelPlant/Cell0");
    StepSeconds(1);
    Tap("UI Root/Farm/PanelPlant/KhungItem/Item0");
    StepSeconds(1);
    // The second tap on the planted cell brings up the timer frame that holds the Faster button.
    Tap("UI Root/Farm/PanelPlant/Cell0");
    StepSeconds(1);
    TapWithoutDiamonds("UI Root/Farm/PanelPlant/FrameTimer/Faster");
    EXPECT_EQ(Toast(), Text("Not_enough_diamonds"));
}

TEST_F(DiamondNoticeTest, TheFarmsUnlockTellsAPlayerShortOfDiamonds) {
    StartMission(8);
    // The cell has to start locked, or the same check at the end would not prove that the refusal
    // left it locked.
    ASSERT_EQ(Run("get Farm.isOpen[11]"), "Farm.isOpen[11] = false");
    Tap("UI Root/Farm/PanelPlant/Cell11");
    StepSeconds(1);
    TapWithoutDiamonds("UI Root/PopupConfirmFarm/Main/Ok");
    EXPECT_EQ(Toast(), Text("Not_enough_diamonds"));
    EXPECT_EQ(Run("get Farm.isOpen[11]"), "Farm.isOpen[11] = false");
}

TEST_F(DiamondNoticeTest, FinishingATrainingTellsAPlayerShortOfDiamonds) {
    StartMission(20);  // offers kinds 1, 2 and 3
    missionState.records.townDataMission.staffsData[1].maxLevel = 3;
    GoTo("Btn_City", "Town");
    ShopCenterScript* shop = ShopCenterScript::Instance();
    ASSERT_NE(shop, nullptr);
    // With no one hired, the first tap on Action hires and the second trains.
    for (int counter = 0; counter < ShopCenterScript::kCounters; ++counter)
        if (shop->staffDatas[static_cast<size_t>(counter)].IsHired()) shop->Fire(counter);
    OpenHouse(0);
    Tap(std::string(kPopups) + "PopupStaffHouse/Main/List/Staff2");
    Step(1);
    const std::string action = std::string(kPopups) + "PopupStaffHouse/Main/Details/Action";
    // Ample dollars leave diamonds as the only thing that can be short.
    levelState.dollar = 100000;
    Tap(action);  // hire
    Step(2);
    Tap(action);  // train
    StepSeconds(1);
    // Without a training under way, the Faster tap would test nothing.
    ASSERT_GT(shop->countTimeTraining, 0.0f);
    TapWithoutDiamonds(std::string(kPopups) + "PopupStaffHouse/Main/Training/Body/Btn_Faster");
    EXPECT_EQ(Toast(), Text("Not_enough_diamonds"));
    EXPECT_GT(shop->countTimeTraining, 0.0f) << "the training goes on";
}

}  // namespace
