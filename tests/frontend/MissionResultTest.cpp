/*
 * Drives a mission play through its taps and scenes, then checks what the end of the play shows,
 * pays and stores. Most cases enter the level from the map, write target progress and money
 * straight into missionState and levelState, and step frames so that the target rows and the
 * early-finish question react. Accepting that question, or letting the days run out, brings up the
 * result, which is compared with profileState. Order matters: star sums, money and days are
 * overridden once the play has started but before the result is decided, and diamonds are noted
 * beforehand because the checks are on the difference.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "common/DialogAbs.hpp"
#include "common/GameCalls.hpp"
#include "common/LanguageTables.hpp"
#include "frontend/DialogResult.hpp"
#include "frontend/DialogTask.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/ItemTask.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "online/DHS.hpp"
#include "platform/Time.hpp"
#include "profile/DataCache.hpp"
#include "profile/ProfileState.hpp"
#include "support/GameFixture.hpp"
#include "support/StartScene.hpp"

namespace {

// Seconds stepped after a tap that opens or closes a panel, so that the next lookup or tap meets
// the settled screen.
constexpr float kAnimation = 0.8f;
// The map node of mission 1, without a trailing slash: cases append a child such as "/Button" or
// "/Star3".
constexpr const char* kNode1 = "UI Root/Mission/ScrollPanel/MapBuilder/Background1/MissionItem/1";

// The helpers hold ASSERT checks, and a failed ASSERT returns from the helper alone while the test
// body carries on. When several failures are listed, the first one is the one to read.
class MissionResultTest : public testsupport::GameFixture {
protected:
    // From the map through mission 1's dialog and START into the level.
    void StartMissionOne() {
        GoToMap();
        Tap(std::string(kNode1) + "/Button");
        StepSeconds(kAnimation);
        Tap("UI Root/Mission/Dialog/DialogMission/DialogMid/Start");
        ASSERT_TRUE(WaitForScene("Farm"));
        // The popup is not certain to appear, so its absence is no failure; when it is there it is
        // closed before the case goes on.
        if (Exists("CommonObject/NewItemsPopup/Main/Ok")) Tap("CommonObject/NewItemsPopup/Main/Ok");
        StepSeconds(kAnimation);
    }
    // What the farm, factory and store would report once every target of the play is met.
    void MeetEveryTarget() {
        // The answer has the form "DialogTask.rows = 3"; cutting off the prefix by its length
        // leaves "3" for stoi.
        int rows = std::stoi(Run("get DialogTask.rows").substr(std::string("DialogTask.rows = ").size()));
        // With no rows the loop below would change nothing, and the mission would not count as
        // complete.
        ASSERT_GT(rows, 0);
        for (ItemTask* row : DialogTask::Find()->Rows()) {
            // Two rows can share one record, as a field with a count and a level target does. The
            // record is therefore switched to this row's kind before its target is asked for, and
            // the value goes into the matching counter: currentNumber for typeShow1, currentLevel
            // otherwise.
            row->item->typeShow = row->typeShow1 ? 1 : 0;
            (row->typeShow1 ? row->item->currentNumber : row->item->currentLevel) = row->item->GetTarget();
        }
        Step(2);
    }
    // Needs the targets to be met already. The first wait lets the question appear, the second
    // lets it close and the result take its place.
    void AcceptEarlyFinish() {
        StepSeconds(kAnimation);
        ASSERT_TRUE(Exists("AudioControl/DialogAskResult/Main")) << "every target met asks to finish early";
        Tap("AudioControl/DialogAskResult/Main/Ok");
        StepSeconds(2);
    }
    // Takes 1 to 3 stars, as the array starts at the reward for one star. Zero must not be passed:
    // the index would be -1 cast to an unsigned type.
    static int Reward(int stars) { return missionState.records.starMission.reward[static_cast<std::size_t>(stars - 1)]; }
};

TEST_F(MissionResultTest, StarsFollowTheTargetsAndTheMoneyHeld) {
    missionState.records.starMission.twoStar = 300;
    missionState.records.starMission.threeStar = 500;
    struct Case {
        bool complete;
        long long money;
        int stars;
    };
    // Both sums are inclusive: with 300 and 500, holding 299 gives one star, 300 gives two and 500
    // gives three. Unmet targets give none, even with 100000.
    for (const Case& c : {Case{false, 100000, 0}, Case{true, 299, 1}, Case{true, 300, 2}, Case{true, 499, 2}, Case{true, 500, 3}})
        EXPECT_EQ(DialogResult::StarsFor(c.complete, c.money), c.stars) << c.complete << " " << c.money;
    // A file whose three-star sum lies below its two-star sum: the three-star test stands on its own.
    missionState.records.starMission.twoStar = 800;
    // 500 is below the two-star sum of 800 but above the three-star sum of 400. A check that
    // required two stars first would stop at one.
    missionState.records.starMission.threeStar = 400;
    EXPECT_EQ(DialogResult::StarsFor(true, 500), 3);
}

TEST_F(MissionResultTest, AWinPaysStoresTheStarsGivesTheHeartBackAndOpensTheNextMission) {
    StartMissionOne();
    // Entering the play has already taken a heart, which is what makes the 5 after the win a
    // refund.
    EXPECT_EQ(profileState.player.heart, 4);
    DialogShop::Grant(ShopItem::Mechanic);  // bought for this play
    missionState.powerUps.DoubleMoney = true;
    const int diamonds = profileState.player.diamond;
    MeetEveryTarget();
    // Set exactly on the three-star sum, so the third star does not depend on the bonus that is
    // added afterwards.
    levelState.dollar = static_cast<int>(missionState.records.starMission.threeStar);
    // The early finish adds 200 for each day left before the stars are decided.
    const int bonus = static_cast<int>(levelState.maxTimeOfMission) * 200;
    // The bonus was worked out before this call from whole days only: the cast turns 2.9 days into
    // 2, which makes 400.
    AcceptEarlyFinish();
    ASSERT_TRUE(Exists("AudioControl/DialogResult/Main"));
    EXPECT_TRUE(DialogAbs::state.isViewPoppup) << "closing the question leaves the result's pop-up state alone";
    EXPECT_FALSE(DialogShop::IsBought(ShopItem::Mechanic)) << "what was bought lasts one play";
    EXPECT_FALSE(missionState.powerUps.DoubleMoney);
    // The play stands still while the result is on screen.
    EXPECT_EQ(platform::Time::state.timeScale, 0);
    EXPECT_EQ(Run("get DialogResult.star"), "DialogResult.star = 3");
    EXPECT_EQ(levelState.dollar, missionState.records.starMission.threeStar + bonus);
    EXPECT_EQ(profileState.player.heart, 5) << "a win gives the heart back";
    EXPECT_EQ(profileState.player.diamond, diamonds + Reward(3));
    EXPECT_EQ(Label("AudioControl/DialogResult/Main/Reward/Label"), std::to_string(Reward(3)));
    // The cache is indexed from zero, so mission 1 is entry 0 and the mission it opens is entry 1.
    EXPECT_EQ(profileState.tables.dataMissionCache[0].Star, 3);
    EXPECT_TRUE(Exists("AudioControl/DialogResult/Main/Stars/Star3"));
    EXPECT_TRUE(Exists("AudioControl/DialogResult/Main/Grid/Row/Checkbox/Checkmark")) << "the result lists the ticked targets";
    Tap("AudioControl/DialogResult/Main/Ok");
    ASSERT_TRUE(WaitForScene("Mission"));
    CloseGifts();
    EXPECT_FALSE(Exists("AudioControl/DialogResult"));
    EXPECT_FALSE(Exists("CommonObject")) << "the map ends the play";
    EXPECT_TRUE(Exists(std::string(kNode1) + "/Star3"));
    EXPECT_EQ(profileState.tables.dataMissionCache[1].Open, 1);
    EXPECT_TRUE(Exists("UI Root/Mission/ScrollPanel/MapBuilder/Background1/MissionItem/2/Button/BgCurrent"));
    EXPECT_EQ(profileState.tables.dataAchievementCache[0].Value, 1) << "one mission won";
}

TEST_F(MissionResultTest, TheBannerOfTheFirstWinWaitsForTheMapRatherThanCoverTheResult) {
    const std::string banner = "AudioControl/AchievementInGameControl/PopupAchievement";
    StartMissionOne();
    StepSeconds(4);  // any banner of the map has gone
    MeetEveryTarget();
    AcceptEarlyFinish();
    ASSERT_TRUE(Exists("AudioControl/DialogResult/Main"));
    // Shows that the achievement is reached while the result is still open, so the missing banner
    // below means it is held back, not that there is nothing to announce.
    EXPECT_EQ(profileState.tables.dataAchievementCache[0].Value, 1) << "the first win reaches a level";
    StepSeconds(3);
    EXPECT_FALSE(Exists(banner)) << "the banner covers the result's title";
    Tap("AudioControl/DialogResult/Main/Ok");
    ASSERT_TRUE(WaitForScene("Mission"));
    Step(2);
    ASSERT_TRUE(Exists(banner)) << "the banner comes on the map";
    EXPECT_EQ(Label(banner + "/Title"), "Winner I");
}

TEST_F(MissionResultTest, TheSameStarsAgainPayOneDiamondAndMoreStarsPayTheirReward) {
    struct Case {
        int storedStars;
        int stars;
        bool token;
    };
    // Two stars stored and two won pays the single diamond; two stored and three won pays the
    // reward for three.
    for (const Case& c : {Case{2, 2, true}, Case{2, 3, false}}) {
        // Each case needs a fresh game, because the win of the case before has changed the stored
        // stars and the diamonds.
        Restart();
        DataCache::GetMissionDataCache();
        // The earlier result must be stored before the play ends, since the payment depends on
        // comparing the new stars with it.
        DataCache::UpdateMissionScore(300, c.storedStars, 1, 1);
        DataCache::SaveMissionDataCache(false);
        StartMissionOne();
        const int diamonds = profileState.player.diamond;
        MeetEveryTarget();
        // Exactly the mission's sum for the stars of the case.
        const auto& sums = missionState.records.starMission;
        levelState.dollar = static_cast<int>(c.stars == 3 ? sums.threeStar : sums.twoStar);
        // Cut to whole days, 0.5 is 0, and 0 * 200 leaves the money exactly on the sum.
        levelState.maxTimeOfMission = 0.5f;  // no bonus to lift the stars: under a day left
        AcceptEarlyFinish();
        EXPECT_EQ(Run("get DialogResult.star"), "DialogResult.star = " + std::to_string(c.stars));
        // An improvement pays the full reward of the new star count, not the difference from the
        // old one.
        EXPECT_EQ(profileState.player.diamond, diamonds + (c.token ? 1 : Reward(c.stars))) << c.stars;
    }
}

TEST_F(MissionResultTest, EarlyFinishWithThreeDaysLeftCanLiftTwoStarsToThree) {
    StartMissionOne();
    levelState.maxTimeOfMission = 3;
    missionState.records.starMission.twoStar = 1000;
    missionState.records.starMission.threeStar = 1500;
    // On its own 1000 reaches only two stars. Three days add 3 * 200 = 600, and 1600 passes the
    // three-star sum of 1500.
    levelState.dollar = 1000;
    MeetEveryTarget();
    StepSeconds(kAnimation);
    EXPECT_EQ(Label("AudioControl/DialogAskResult/Main/TextShow2"), "600");
    AcceptEarlyFinish();
    EXPECT_EQ(Run("get DialogResult.star"), "DialogResult.star = 3");
}

TEST_F(MissionResultTest, DecliningTheEarlyFinishPlaysOnAndTheQuestionIsNotAskedAgain) {
    StartMissionOne();
    MeetEveryTarget();
    StepSeconds(kAnimation);
    ASSERT_TRUE(Exists("AudioControl/DialogAskResult/Main"));
    Tap("AudioControl/DialogAskResult/Main/Cancel");
    StepSeconds(kAnimation);
    EXPECT_FALSE(Exists("AudioControl/DialogAskResult/Main"));
    EXPECT_EQ(platform::Time::state.timeScale, 1);
    // The targets are still met during this wait, so a question that could come back would have
    // time to do so.
    StepSeconds(2);
    EXPECT_FALSE(Exists("AudioControl/DialogAskResult/Main"));
    EXPECT_FALSE(Exists("AudioControl/DialogResult"));
}

TEST_F(MissionResultTest, AfterDecliningTheTargetListOffersTheSameEarlyFinish) {
    StartMissionOne();
    levelState.maxTimeOfMission = 3;
    missionState.records.starMission.twoStar = 1000;
    missionState.records.starMission.threeStar = 1500;
    levelState.dollar = 1000;
    // The list is opened once before the targets are met, to show that the Finish button depends
    // on them and is not a fixed part of the panel.
    Tap("CommonObject/Btn_Task");
    StepSeconds(kAnimation);
    EXPECT_FALSE(Exists("AudioControl/DialogTask/Main/Finish")) << "no Finish while a target is open";
    Tap("AudioControl/DialogTask/Main/Close");
    StepSeconds(kAnimation);
    MeetEveryTarget();
    StepSeconds(kAnimation);
    Tap("AudioControl/DialogAskResult/Main/Cancel");
    StepSeconds(kAnimation);
    Tap("CommonObject/Btn_Task");
    StepSeconds(kAnimation);
    ASSERT_TRUE(Exists("AudioControl/DialogTask/Main/Finish"));
    EXPECT_EQ(Label("AudioControl/DialogTask/Main/Finish/Label"), "FINISH");
    // Finish does not end the play itself; it leads back to the question that was declined, with
    // the bonus worked out the same way.
    Tap("AudioControl/DialogTask/Main/Finish");
    StepSeconds(kAnimation);
    ASSERT_TRUE(Exists("AudioControl/DialogAskResult/Main")) << "the same question";
    EXPECT_EQ(Label("AudioControl/DialogAskResult/Main/TextShow2"), "600") << "the same bonus";
    AcceptEarlyFinish();
    EXPECT_EQ(Run("get DialogResult.star"), "DialogResult.star = 3");
}

TEST_F(MissionResultTest, ATimeOutWithoutTheTargetsLosesKeepsTheHeartSpentAndStillPaysTheRatingBonus) {
    StartMissionOne();
    const int diamonds = profileState.player.diamond;
    // This is the source of the one extra diamond checked below, paid although the play earns no
    // star.
    levelState.rewardCustomerRate = 1;
    levelState.maxTimeOfMission = 1;
    // Long enough for the single day left to run out, which ends the play without any question.
    StepSeconds(25);
    ASSERT_TRUE(Exists("AudioControl/DialogResult/Main"));
    EXPECT_EQ(Run("get DialogResult.star"), "DialogResult.star = 0");
    EXPECT_TRUE(Exists("AudioControl/DialogResult/Main/MissionFail"));
    EXPECT_EQ(profileState.player.heart, 4);
    EXPECT_EQ(profileState.player.diamond, diamonds + 1);
    EXPECT_EQ(profileState.tables.dataMissionCache[1].Open, 0) << "a lost play opens nothing";
}

TEST_F(MissionResultTest, TryAgainReopensTheSameMissionsDialogAndCountsARetry) {
    StartMissionOne();
    levelState.maxTimeOfMission = 1;
    StepSeconds(25);
    Tap("AudioControl/DialogResult/Main/TryAgain");
    StepSeconds(kAnimation);
    // Trying again asks for confirmation first; the map is loaded only after this tap.
    Tap("AudioControl/DialogConfirm/Main/Ok");
    ASSERT_TRUE(WaitForScene("Mission"));
    StepSeconds(kAnimation);
    EXPECT_EQ(Run("get DialogMission.Show"), "DialogMission.Show = true");
    EXPECT_EQ(Label("UI Root/Mission/Dialog/DialogMission/DialogMid/BackGround/Logo/name"), "MISSION 1");
    EXPECT_EQ(profileState.tables.dataAchievementCache[2].Value, 1);
    EXPECT_GT(DialogTask::Find()->Rows().size(), 0u) << "the retry lists the targets again";
    Tap("UI Root/Mission/Dialog/DialogMission/DialogMid/Start");
    EXPECT_TRUE(WaitForScene("Farm")) << "the retry plays";
}

TEST_F(MissionResultTest, SpendingMoneyUnticksTheMoneyTarget) {
    StartMissionOne();
    missionState.records.targetCommon.targetMoney = 5000;
    // The rows are built from the mission's records, so a changed target shows up only after the
    // list is filled again.
    DialogTask::FillFromMission();
    // The money target is expected as the last row; the text check below stops the case if another
    // row is there.
    ItemTask* money = DialogTask::Find()->Rows().back();
    ASSERT_EQ(money->content, "Have 5,000 $ at the end") << "the target is the money held when the play ends";
    // Adds just the difference, so the money lands on exactly 5000; taking 1 away then leaves 4999
    // and the tick must go.
    CommonObjectScript::AddDollarStatic(5000 - levelState.dollar);
    Step(2);
    EXPECT_TRUE(money->finish);
    CommonObjectScript::AddDollarStatic(-1);
    Step(2);
    EXPECT_FALSE(money->finish);
}

TEST_F(MissionResultTest, AWinOnTheLastMissionStoresItButOpensNoFurtherMission) {
    GoToMap();
    const std::string current = Run("get DataCache.dataCurrentMissionCache[0]");
    profileState.player.mission = 100;
    missionState.records.starMission.twoStar = 1000;
    missionState.records.starMission.threeStar = 2000;
    // The result is called up directly from the map, so completion and money are set by hand. 1500
    // lies between the sums of 1000 and 2000 and gives two stars.
    frontendState.taskList.complete = true;
    levelState.dollar = 1500;
    DialogResult::ShowResult();
    Step(2);
    // Mission 100 is entry 99, the last one; there is no entry after it to open.
    EXPECT_EQ(profileState.tables.dataMissionCache[99].Star, 2);
    EXPECT_EQ(profileState.tables.dataMissionCache[99].Open, 1);
    EXPECT_EQ(Run("get DataCache.dataCurrentMissionCache[0]"), current) << "the player's marker stays";
}

TEST_F(MissionResultTest, ReadingAnotherMissionLeavesTheOldRowsHarmless) {
    StartMissionOne();
    ItemTask* row = DialogTask::Find()->Rows().front();
    // Kept for comparison, because a row that has lost its record should go on showing its last
    // text.
    const std::string before = Label("AudioControl/DialogTask/Main/Grid/Row0/Result");
    // A script's `mission N` or a retry reads the records anew while the old rows still stand.
    MissionData::READ_XML(3);
    Step(3);
    EXPECT_EQ(row->item, nullptr) << "a row lets go of a record of an earlier read";
    EXPECT_EQ(Label("AudioControl/DialogTask/Main/Grid/Row0/Result"), before);
    EXPECT_FALSE(row->finish);
}

TEST_F(MissionResultTest, SwitchingTheLanguageInAPlayRewritesTheTargetListAndTheFrame) {
    StartMissionOne();
    EXPECT_EQ(DialogTask::Find()->Rows().front()->content, "Harvest wheat once");
    Tap("CommonObject/Btn_Pause");
    StepSeconds(kAnimation);
    Tap("CommonObject/PanelPause/Main/PanelRight/Setting");
    StepSeconds(kAnimation);
    Tap("AudioControl/DialogSetting/Main/Language");
    Step(2);
    EXPECT_EQ(DialogTask::Find()->Rows().front()->content, "Thu hoạch lúa mì 1 lần");
    EXPECT_EQ(Label("CommonObject/PanelPause/Main/Title/Label"), "TẠM DỪNG");
    // Only the start of the label is compared, since the rest changes with the days left.
    EXPECT_EQ(Label("CommonObject/FrameObject/Fr_days/Lb_daysLeft").rfind("Còn lại", 0), 0u);
}

TEST_F(MissionResultTest, AHarvestTargetSaysItCountsHarvestsInBothLanguages) {
    struct Case {
        const char* language;
        const char* row;
    };
    for (const Case& c : {Case{"English", "Harvest chickens 3 times"}, Case{"Vietnamese", "Thu hoạch gà 3 lần"}}) {
        profileState.player.language = c.language;
        // The stored language and the loaded table are both switched before the mission starts, so
        // the rows are written in that language from the beginning.
        LanguageTables::Select(c.language);
        ASSERT_EQ(Run("mission 3"), "mission = 3");
        ASSERT_TRUE(WaitForScene(testsupport::MissionStartScene()));
        Step(2);
        std::vector<std::string> rows;
        for (const ItemTask* row : DialogTask::Find()->Rows()) rows.push_back(row->content);
        // Searches the whole list, so the case does not depend on where the harvest row stands.
        EXPECT_NE(std::find(rows.begin(), rows.end(), c.row), rows.end()) << c.language << ": " << ::testing::PrintToString(rows);
    }
}

TEST_F(MissionResultTest, AMissionWithoutTargetsIsNeverComplete) {
    StartMissionOne();
    // With no rows left, "no row is unfinished" would hold trivially; an empty list must still not
    // count as complete.
    DialogTask::Find()->RemoveAllItem();
    StepSeconds(1);
    EXPECT_FALSE(frontendState.taskList.complete);
    EXPECT_FALSE(Exists("AudioControl/DialogAskResult/Main"));
}

TEST_F(MissionResultTest, AFieldWithACountAndALevelTargetGivesTwoRowsOnOneRecord) {
    GoToMap();
    // Replaced before the list is filled, because the rows point at the records themselves; the
    // counters changed further down reach the rows through those pointers.
    missionState.records.farmDataMission.fieldFarms = {FieldFarm(1, 2, 4, 1, 3, 3)};
    DialogTask::FillFromMission();
    auto rows = DialogTask::Find()->Rows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0]->content, "Open 4 fields");
    EXPECT_EQ(rows[1]->content, "Upgrade fields to level 3");
    EXPECT_EQ(rows[0]->item, rows[1]->item);
    FieldFarm& field = missionState.records.farmDataMission.fieldFarms[0];
    // 4 of 4 fields finishes the first row, while level 2 of 3 leaves the second open, so rows
    // that share a record are still judged separately.
    field.currentNumber = 4;
    field.currentLevel = 2;
    Step(2);
    EXPECT_TRUE(rows[0]->finish);
    EXPECT_FALSE(rows[1]->finish);
}

}  // namespace

namespace {

// Whatever holds the screen lets go of it when it is destroyed, so no stale hold keeps every later
// panel thinking another one is open.
TEST_F(MissionResultTest, AListDestroyedWhileItIsOpenHoldsTheScreenNoMore) {
    StartMissionOne();
    Tap("CommonObject/Btn_Task");
    StepSeconds(kAnimation);
    ASSERT_TRUE(DialogAbs::state.isViewPoppup);
    // Destroys the node without closing the panel, so letting go of the screen has to happen on
    // destruction.
    DialogTask::Find()->GetNode().Destroy();
    Step(2);
    EXPECT_FALSE(DialogAbs::state.isViewPoppup);
    EXPECT_EQ(DialogAbs::OpenPanels(), 0);
}

}  // namespace

TEST_F(MissionResultTest, AWinWithAStarReportsTheMissionNowOpenAndTheLastOneReportsItself) {
    GoToMap();
    std::vector<int> reported;
    // The answer holds a reference to a local vector, so it must be replaced before the test
    // returns; the last line does that.
    GameCalls::PostMeCurrentMission.SetAnswer([&reported](int mission) { reported.push_back(mission); });
    missionState.records.starMission.twoStar = 1000;
    missionState.records.starMission.threeStar = 2000;
    struct Case {
        int mission;
        bool complete;
        std::vector<int> reported;
    };
    // A win on mission 1 reports 2, a win on 100 reports 100 as nothing follows it, and unmet
    // targets on mission 5 report nothing.
    for (const Case& c : {Case{1, true, {2}}, Case{100, true, {100}}, Case{5, false, {}}}) {
        reported.clear();
        profileState.player.mission = c.mission;
        frontendState.taskList.complete = c.complete;
        levelState.dollar = 1500;
        DialogResult::ShowResult();
        Step(2);
        EXPECT_EQ(reported, c.reported) << "mission " << c.mission;
        // Removes this result so that the next case's ShowResult starts without the old dialog.
        DialogResult::Find()->GetNode().Destroy();
        Step(1);
    }
    GameCalls::PostMeCurrentMission.SetAnswer(&DHS::StartPostMeCurrentMission);
}
