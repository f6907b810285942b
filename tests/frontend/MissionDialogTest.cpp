/*
 * Plays through the mission dialog and its item shop in the running game: taps go to nodes by
 * path, frames are stepped, and the results are read from labels and from the shared profile,
 * mission and frontend state. A typical case opens a mission from the map, puts hearts or diamonds
 * into the profile, taps Start or Buy, and compares what was paid with what is now owned. State is
 * set after the map has opened, because entering the map rebuilds the item flags from the stored
 * profile. Several cases restart the game or change scenes to tell what is stored from what is
 * only held in memory.
 */
#include <string>

#include <gtest/gtest.h>

#include "common/DString.hpp"
#include "frontend/DialogTask.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/ItemTask.hpp"
#include "frontend/MissionControl.hpp"
#include "level/LevelState.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"
#include "platform/Preferences.hpp"
#include "platform/Resources.hpp"
#include "platform/SceneLoader.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"
#include "support/DamagedAssets.hpp"
#include "support/GameFixture.hpp"

namespace {

constexpr const char* kDialog = "UI Root/Mission/Dialog/DialogMission";
constexpr const char* kShop = "UI Root/Mission/Dialog/DialogShop";
// The wait after a tap that opens or closes a dialog. A shorter one could look at a dialog that is
// still moving.
constexpr float kAnimation = 0.8f;  // longer than any opening or closing of the map's dialogs

class MissionDialogTest : public testsupport::GameFixture {
protected:
    // Goes to the map and taps the mission's button, then waits out the opening. The path is fixed
    // to Background1, so it serves only missions whose node lies on that panel.
    void OpenMission(int mission) {
        GoToMap();
        Tap("UI Root/Mission/ScrollPanel/MapBuilder/Background1/MissionItem/" + std::to_string(mission) + "/Button");
        StepSeconds(kAnimation);
    }
    std::string At(const std::string& path) { return std::string(kDialog) + "/" + path; }
    // Reads the target lines as the player sees them, in child order. Destroyed children are
    // skipped because they can still be listed under the table and would add lines that are no
    // longer part of the dialog.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const auto& child : platform::SceneManager::FindPath(At("DialogMid/TableRequire"))->Children())
            if (!child->IsDestroyed()) lines.push_back(Label(At("DialogMid/TableRequire/") + child->name + "/Label"));
        return lines;
    }
};

TEST_F(MissionDialogTest, ANodeOpensItsMissionWithTheTargetsInTheDialogAndTheTargetList) {
    OpenMission(1);
    EXPECT_EQ(profileState.player.mission, 1);
    EXPECT_EQ(Label(At("DialogMid/BackGround/Logo/name")), "MISSION 1");
    EXPECT_EQ(Label(At("DialogMid/Day")), std::to_string(missionState.records.targetCommon.maxTime) + " days");
    auto lines = Lines();
    // An empty list would let the comparison below pass without comparing anything, so the case
    // stops here first.
    ASSERT_FALSE(lines.empty());
    auto rows = DialogTask::Find()->Rows();
    ASSERT_EQ(rows.size(), lines.size()) << "every line of the dialog is a row of the target list";
    // The dialog puts "- " in front of the text that the target list holds bare, and both must
    // keep the same order for the indexes to match.
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(lines[i], "- " + rows[i]->content);
    EXPECT_FALSE(frontendState.taskList.complete);
}

TEST_F(MissionDialogTest, StartSpendsAHeartOnceTheFirstPlaceHasOpened) {
    OpenMission(1);
    Tap(At("DialogMid/Start"));
    // The player leaves the game and comes back while the level loads: the overlay hides early.
    for (int frame = 0; frame < 60 && Run("get LoadingScene.show") != "LoadingScene.show = true"; ++frame) Step(1);
    Run("pause");
    Run("resume");
    // The heart is checked on each frame for as long as the map is still the scene. A check after
    // the loop alone could not tell a heart paid at the tap from one paid when the level opened.
    for (int frame = 0; frame < 300 && Scene() == "Mission"; ++frame) {
        ASSERT_EQ(profileState.player.heart, 5) << "nothing is paid before the level has opened";
        Step(1);
    }
    ASSERT_TRUE(WaitForScene("Farm"));
    StepSeconds(kAnimation);
    EXPECT_EQ(profileState.player.heart, 4);
    EXPECT_EQ(platform::Preferences::GetInt("heart"), 4) << "the heart paid is stored";
    EXPECT_TRUE(Exists("CommonObject"));
}

TEST_F(MissionDialogTest, WithoutHeartsStartOpensTheRefillAndSpendsNothing) {
    OpenMission(1);
    // Set after the map has opened, together with a deadline that lies ahead. With a deadline in
    // the past the map would add hearts on its next frame, and Start would find one to spend.
    profileState.player.heart = 0;
    profileState.audio.time_add_heart = DString::GetTimeNow() + 300;  // the next heart is still five minutes away
    Tap(At("DialogMid/Start"));
    StepSeconds(kAnimation);
    EXPECT_EQ(Scene(), "Mission");
    EXPECT_EQ(profileState.player.heart, 0);
    EXPECT_TRUE(Exists("UI Root/Mission/Dialog/DialogRefill/Main"));
}

TEST_F(MissionDialogTest, APowerUpIsBoughtWithExactlyItsPriceAndNotWithLess) {
    // The two sides of the price of 5: with 5 diamonds the purchase goes through and leaves 0,
    // with 4 it is refused and all 4 stay.
    struct Case {
        int diamonds;
        bool bought;
        int left;
    };
    for (const Case& c : {Case{5, true, 0}, Case{4, false, 4}}) {
        // Each case starts from a fresh run of the game, so the dialog, the selection and the
        // diamonds of the first do not reach the second.
        Restart();
        MissionControl::ResetAllItem();  // the first case's purchase is kept in the profile
        OpenMission(1);
        profileState.player.diamond = c.diamonds;
        Tap(At("DialogRight/Table/Item2"));
        Step(2);
        EXPECT_EQ(Label(At("DialogRight/Buy/Price")), "5");
        Tap(At("DialogRight/Buy"));
        StepSeconds(kAnimation);
        EXPECT_EQ(missionState.powerUps.MoreTime, c.bought) << c.diamonds;
        EXPECT_EQ(profileState.player.diamond, c.left) << c.diamonds;
        EXPECT_EQ(Exists(At("DialogRight/Table/Item2/Bought")), c.bought) << c.diamonds;
        if (c.bought) {
            EXPECT_EQ(frontendState.missionRightPowerUp, 0) << "a purchase clears the selection";
        }
    }
}

// What was paid for stays owned until the play that uses it ends: a visit to the title, or a quit
// and a new start, loses neither the power-up nor the shop item, and nothing is paid twice.
TEST_F(MissionDialogTest, BoughtItemsStayOwnedAcrossTheTitleAndARestartUntilTheirPlayEnds) {
    const std::string shop = kShop;
    OpenMission(1);
    // 9 pays for both purchases, 9 - 5 - 3 = 1, and the 1 left covers neither price. If either
    // item were charged again later, the count could not still be 1.
    profileState.player.diamond = 9;
    Tap(At("DialogRight/Table/Item2"));
    Step(2);
    Tap(At("DialogRight/Buy"));
    StepSeconds(kAnimation);
    Tap(At("DialogMid/Shop"));
    StepSeconds(kAnimation);
    Tap(shop + "/Main/Scroll View/Grid/4");
    Step(2);
    Tap(shop + "/Main/Buy");
    StepSeconds(kAnimation);
    ASSERT_EQ(profileState.player.diamond, 1) << "MoreTime for 5, Super Hands for 3";
    Tap(shop + "/Main/Close");
    StepSeconds(kAnimation);
    Tap(At("DialogMid/Close"));
    StepSeconds(kAnimation);

    Tap("UI Root/Mission/Button/Home");
    GoToMenu();
    Tap("UI Root/Menu/Title");
    ASSERT_TRUE(WaitForScene("Mission"));
    EXPECT_TRUE(missionState.powerUps.MoreTime) << "back from the title";
    // The grid names its items from 1 while the array counts from 0, so the item bought at Grid/4
    // is boughtItem[3].
    EXPECT_TRUE(missionState.boughtItem[3]) << "back from the title";

    // The title visit keeps the process running, so it can't show that the purchases were stored.
    // Only the restart makes the map build the flags from the profile.
    Restart();
    OpenMission(1);
    EXPECT_EQ(profileState.player.diamond, 1);
    EXPECT_TRUE(Exists(At("DialogRight/Table/Item2/Bought"))) << "after a restart";
    EXPECT_TRUE(missionState.boughtItem[3]) << "after a restart";
    Tap(At("DialogMid/Start"));
    ASSERT_TRUE(WaitForScene("Farm"));
    // Compared with the mission's own limit instead of a fixed number, so the check holds whatever
    // the extra time amounts to.
    EXPECT_GT(levelState.maxTimeOfMission, static_cast<float>(missionState.records.targetCommon.maxTime)) << "MoreTime is used";

    Tap("CommonObject/NewItemsPopup/Main/Ok");
    StepSeconds(kAnimation);
    Tap("CommonObject/Btn_Pause");
    StepSeconds(kAnimation);
    Tap("CommonObject/PanelPause/Main/PanelRight/Menu");
    StepSeconds(kAnimation);
    Tap("CommonObject/PanelComfirmExit/Main/Ok");
    ASSERT_TRUE(WaitForScene("Mission"));
    // Restarting before the last check shows that the used items are gone from the stored profile
    // too. Flags cleared in memory alone would come back on the next entry to the map.
    Restart();
    GoToMap();
    EXPECT_FALSE(missionState.powerUps.MoreTime) << "the play that used it has ended";
    EXPECT_FALSE(missionState.boughtItem[3]) << "the play that used it has ended";
}

TEST_F(MissionDialogTest, TheShopSellsTheSelectedItemAndShowsOwnedItemsTickedWhenReopened) {
    OpenMission(1);
    // One Star Bonus at 3 leaves 8 - 3 = 5, which would still pay for another. The missing Buy
    // button at the end is therefore due to ownership and not to a lack of diamonds.
    profileState.player.diamond = 8;
    Tap(At("DialogMid/Shop"));
    StepSeconds(kAnimation);
    EXPECT_EQ(Label(std::string(kShop) + "/Main/Buy/Price"), "2") << "item 1 is selected first";
    Tap(std::string(kShop) + "/Main/Scroll View/Grid/10");
    Step(2);
    EXPECT_EQ(Label(std::string(kShop) + "/Main/Buy/Price"), "3");
    EXPECT_EQ(Label(std::string(kShop) + "/Main/BgRight/Name"), "Star Bonus");
    Tap(std::string(kShop) + "/Main/Buy");
    Step(2);
    EXPECT_EQ(profileState.player.diamond, 5);
    EXPECT_TRUE(DialogShop::IsBought(ShopItem::StarBonus));
    Tap(std::string(kShop) + "/Main/Close");
    StepSeconds(kAnimation);
    EXPECT_TRUE(Exists(kDialog)) << "closing the shop brings the mission dialog back";
    Tap(At("DialogMid/Shop"));
    StepSeconds(kAnimation);
    EXPECT_TRUE(Exists(std::string(kShop) + "/Main/Scroll View/Grid/10/Bought"));
    // Reopening puts the selection back on item 1, so the Buy button has to be there before the
    // owned item is tapped. This makes its later absence meaningful.
    EXPECT_TRUE(Exists(std::string(kShop) + "/Main/Buy")) << "item 1 is selected and not owned";
    Tap(std::string(kShop) + "/Main/Scroll View/Grid/10");
    Step(2);
    EXPECT_FALSE(Exists(std::string(kShop) + "/Main/Buy")) << "an owned item is not sold twice";
}

TEST_F(MissionDialogTest, TheBackKeyClosesTheShopThenTheDialogThenLeavesTheMap) {
    OpenMission(1);
    Tap(At("DialogMid/Shop"));
    StepSeconds(kAnimation);
    // One key press may close one layer only: after this the shop is gone and the mission dialog
    // is back, and the scene changes only at the third press.
    Back();
    StepSeconds(kAnimation);
    EXPECT_FALSE(Exists(std::string(kShop) + "/Main"));
    EXPECT_TRUE(Exists(At("DialogMid")));
    Back();
    StepSeconds(kAnimation);
    EXPECT_FALSE(Exists(At("BgBlack")));
    EXPECT_EQ(Scene(), "Mission");
    Back();
    EXPECT_TRUE(WaitForScene("Menu"));
}

TEST_F(MissionDialogTest, ALockedNodeOpensNothing) {
    GoToMap();
    // The tap lands (the node says what opens it) but opens no dialog.
    EXPECT_EQ(Driver().Tap("UI Root/Mission/ScrollPanel/MapBuilder/Background1/MissionItem/3/Button"), std::nullopt);
    StepSeconds(kAnimation);
    EXPECT_FALSE(Exists(At("BgBlack")));
    // Opening mission 1 sets this field to 1, so a 0 shows that the tap on the locked node
    // selected no mission.
    EXPECT_EQ(profileState.player.mission, 0);
}

TEST_F(MissionDialogTest, ALevelThatCannotOpenGivesTheHeartBackAndSaysSo) {
    // The farm's scene file cut off half-way.
    const std::string farm = testsupport::DamagedAssets::Original("Scenes/Farm");
    testsupport::DamagedAssets damaged("Scenes/Farm", farm.substr(0, farm.size() / 2));
    ExpectError("\"Farm\" d");  // "does not load" with the reason, then "did not load"
    for (const std::string language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        RestartWith([&] { platform::Preferences::SetString("language", language); });
        OpenMission(1);
        // The damaged files take over only once the map is open, so the map itself loads from the
        // good ones. The cache is cleared as well, since a farm scene kept from earlier would open
        // without its file being read.
        platform::Resources::SetRoot(damaged.Root());
        platform::SceneLoader::ClearCache();
        Tap(At("DialogMid/Start"));
        StepSeconds(3);
        EXPECT_EQ(Scene(), "Mission");
        EXPECT_EQ(Run("get LoadingScene.show"), "LoadingScene.show = false");
        EXPECT_EQ(profileState.player.heart, 5) << "the heart paid for a level that never opened is kept";
        // The expected texts come from the language table itself, so the check follows the wording
        // and only asks that the right table and key were used.
        const auto& table = language == "Vietnamese" ? *LanguageTables::state.generalVI : *LanguageTables::state.generalEN;
        EXPECT_EQ(Label("AudioControl/Toast/Label"), table["Level_not_loaded"]);
        // The map still answers: another mission's dialog opens.
        platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
        platform::SceneLoader::ClearCache();
        Tap("UI Root/Mission/ScrollPanel/MapBuilder/Background1/MissionItem/1/Button");
        StepSeconds(kAnimation);
        EXPECT_EQ(Label(At("DialogMid/BackGround/Logo/name")), table["MISSION"] + " 1");
    }
}

// A flag set in the running game alone (nothing paid, nothing granted) is not owned: the map makes
// the flags anew from what the profile stores as bought.
TEST_F(MissionDialogTest, EnteringTheMapAgainDropsAFlagThatWasNeverPaidFor) {
    OpenMission(1);
    // Grants the item without a purchase, so it is set in memory but not stored as bought. The
    // Back that follows closes the mission dialog, which leaves the map's Home button free to tap.
    DialogShop::Grant(ShopItem::Mechanic);
    Back();
    StepSeconds(kAnimation);
    Tap("UI Root/Mission/Button/Home");
    ASSERT_TRUE(WaitForScene("Menu"));
    StepSeconds(2);
    Tap("UI Root/Menu/Title");
    ASSERT_TRUE(WaitForScene("Mission"));
    EXPECT_FALSE(DialogShop::IsBought(ShopItem::Mechanic));
}

}  // namespace
