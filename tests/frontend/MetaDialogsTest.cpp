/*
 * Plays the dialogs reached from the map and checks what they show, charge and store, after first
 * testing the reading of the achievement table by itself. Most tests go to the map, change
 * profileState or report progress through DialogAchievement, step some frames so the screens catch
 * up, then tap and compare labels, nodes and stored preferences. Groups count from 1 in
 * DialogAchievement calls and row names but from 0 in the arrays of profileState. Help and info
 * are reached through the settings, so those have to be open first.
 */
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "common/DString.hpp"
#include "common/DialogAbs.hpp"
#include "common/LanguageTables.hpp"
#include "frontend/AchievementTable.hpp"
#include "frontend/FrontendState.hpp"
#include "platform/DataError.hpp"
#include "platform/Input.hpp"
#include "platform/Preferences.hpp"
#include "platform/SceneManager.hpp"
#include "platform/WallClock.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DataCache.hpp"
#include "profile/DialogAchievement.hpp"
#include "profile/ProfileState.hpp"
#include "support/GameFixture.hpp"
#include "support/GameProgram.hpp"
#include "support/LevelFrame.hpp"

namespace {

// Seconds to step after a tap that opens or closes a dialog, so that the next tap or check meets
// it at rest. Where one dialog gives way to another, two of these are needed.
constexpr float kAnimation = 0.8f;
constexpr const char* kAchievements = "UI Root/Mission/Dialog/DialogAchievement";
constexpr const char* kSetting = "UI Root/Mission/Dialog/DialogSetting";

TEST(AchievementTableTest, TheGamesTableHasALadderForEveryGroupInBothLanguages) {
    auto groups = AchievementTable::Read();
    ASSERT_EQ(groups.size(), static_cast<std::size_t>(DataCache::kAchievementGroupCount));
    for (std::size_t g = 0; g < groups.size(); ++g) {
        ASSERT_GE(groups[g].size(), 3u) << "group " << g + 1;
        for (std::size_t k = 0; k < groups[g].size(); ++k) {
            const Achievement& level = groups[g][k];
            // Group and level ids count from 0, although the table's own level attributes count
            // from 1.
            EXPECT_EQ(level.GroupId, static_cast<int>(g));
            EXPECT_EQ(level.LevelId, static_cast<int>(k));
            EXPECT_FALSE(level.Detail.empty() || level.Detail_Vi.empty() || level.Title_Vi.empty());
            EXPECT_GT(level.Reward, 0);
            // Targets must rise strictly; two equal ones would let a single count reach two levels
            // at once. The first level has nothing below it to compare with.
            if (k > 0) {
                EXPECT_GT(level.Target, groups[g][k - 1].Target) << "a ladder rises: group " << g + 1;
            }
        }
    }
}

TEST(AchievementTableTest, AFaultyTableIsADataErrorNamingThePlace) {
    // A complete set of level attributes, so that a case using it has its fault somewhere else.
    const std::string good = R"(title="T" detail1="d" detail2="đ" reward="1" target="5")";
    // An empty element leaves the place unchecked, but an empty attribute is compared: the error
    // must then name no attribute.
    struct Case {
        std::string text;
        std::string element;
        std::string attribute;
    };
    // One fault to a case: a first group numbered 2, a first level numbered 2, a missing detail2,
    // a reward that is no number, a target of 0, a group without levels and a text that breaks
    // off. Places count from 1, so the first level of the first group is Group[1]/Level[1].
    const std::vector<Case> cases = {
        {"<A><Group level=\"2\"><Level level=\"1\" " + good + "/></Group></A>", "Group[1]", "level"},
        {"<A><Group level=\"1\"><Level level=\"2\" " + good + "/></Group></A>", "Group[1]/Level[1]", "level"},
        {"<A><Group level=\"1\"><Level level=\"1\" title=\"T\" detail1=\"d\" reward=\"1\" target=\"5\"/></Group></A>", "", "detail2"},
        {"<A><Group level=\"1\"><Level level=\"1\" title=\"T\" detail1=\"d\" detail2=\"đ\" reward=\"x\" target=\"5\"/></Group></A>", "",
         "reward"},
        {"<A><Group level=\"1\"><Level level=\"1\" title=\"T\" detail1=\"d\" detail2=\"đ\" reward=\"1\" target=\"0\"/></Group></A>", "",
         "target"},
        {"<A><Group level=\"1\"/></A>", "Group[1]", ""},
        {"<A><Group", "", ""},
    };
    for (const Case& c : cases) {
        try {
            AchievementTable::Parse(c.text, "Test/Achievement");
            // Reached when Parse returns instead of throwing, which is a failure for each of these
            // texts.
            ADD_FAILURE() << "read: " << c.text;
        } catch (const platform::DataError& error) {
            EXPECT_EQ(error.Resource(), "Test/Achievement");
            if (!c.element.empty()) {
                EXPECT_EQ(error.Element(), c.element) << c.text;
            }
            EXPECT_EQ(error.Attribute(), c.attribute) << c.text;
        }
    }
}

class MetaDialogsTest : public testsupport::GameFixture {
protected:
    // Takes the group number from 1, as the rows of the grid are named. Group 3 is therefore
    // Row(3) here but index 2 in the tables.
    std::string Row(int group) {
        return std::string(kAchievements) + "/Main/Scroll View/Grid/" + std::to_string(group) + "/ItemAchievement";
    }
    // Needs the map in view with nothing lying over its buttons.
    void OpenAchievements() {
        Tap("UI Root/Mission/Button/ButtonAchievement");
        StepSeconds(kAnimation);
    }
};

TEST_F(MetaDialogsTest, TheWheelScrollsTheAchievementsDownAndBackToTheTop) {
    GoToMap();
    OpenAchievements();
    platform::Node* list = platform::SceneManager::FindPath(std::string(kAchievements) + "/Main/Scroll View");
    // The list's own node moves: its y grows as the lower rows come up, so the starting y is the
    // smallest it may take.
    const float top = list->position.y;
    const std::string wheel = std::string("wheel ") + kAchievements + "/Main ";  // over the middle of the list
    Run(wheel + "-2");
    EXPECT_GT(list->position.y, top) << "turning the wheel towards the player brings the lower rows up";
    // Ten notches back after two forward would overshoot the first row if the list were not held
    // there.
    Run(wheel + "10");
    EXPECT_FLOAT_EQ(list->position.y, top) << "the list stops at its first row";
    // Far more notches than the list has rows to show, so it surely stands at its end.
    Run(wheel + "-100");
    const float bottom = list->position.y;
    Run(wheel + "-1");
    // A second is stepped so that a list which gave way at the end and sprang back is measured at
    // rest.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(list->position.y, bottom) << "and at its last";
    // Without this the checks at both ends would also pass for a list that cannot scroll at all.
    EXPECT_GT(bottom, top);
}

TEST_F(MetaDialogsTest, AReachedLevelIsAnnouncedOncePaysOnGetAndTheBadgeCountsIt) {
    GoToMap();
    StepSeconds(4);  // the banner of the first daily gift goes
    // Counted from what is already there, so the test does not depend on how many levels a new
    // profile has waiting.
    const int before = profileState.achievements.countachievement;
    // Replace sets the group's count to 10 rather than adding to it, so the same call further down
    // reports no progress.
    DialogAchievement::ReplaceDataAchievement(2, 10);  // ten stars: level 1 of the star collector
    Step(2);
    EXPECT_TRUE(Exists("AudioControl/AchievementInGameControl/PopupAchievement"));
    EXPECT_EQ(Label("AudioControl/AchievementInGameControl/PopupAchievement/Title"), "Star collector I");
    EXPECT_EQ(profileState.achievements.countachievement, before + 1);
    EXPECT_EQ(Label("UI Root/Mission/Button/ButtonAchievement/Count/Label"), std::to_string(before + 1));
    // Long enough for the banner to leave; otherwise the check after the second report would still
    // see the first one.
    StepSeconds(4);
    DialogAchievement::ReplaceDataAchievement(2, 10);
    Step(2);
    EXPECT_FALSE(Exists("AudioControl/AchievementInGameControl/PopupAchievement")) << "announced once";
    OpenAchievements();
    ASSERT_TRUE(Exists(Row(2) + "/ButtonGet"));
    const int diamonds = profileState.player.diamond;
    // Group 2 is index 1 and its first level index 0. The reward is read from the table, so the
    // test holds when the table's amounts change.
    const int reward = profileState.achievements.arrGroupAchievement[1][0].Reward;
    Tap(Row(2) + "/ButtonGet");
    Step(2);
    EXPECT_EQ(profileState.player.diamond, diamonds + reward);
    // Level is the one being worked towards, so collecting level 1 moves it to 2, and the row
    // shows the second title.
    EXPECT_EQ(profileState.tables.dataAchievementCache[1].Level, 2);
    EXPECT_EQ(profileState.tables.dataAchievementCache[1].Notify, 0);
    EXPECT_EQ(Label(Row(2) + "/Title"), "Star collector II");
    EXPECT_FALSE(Exists(Row(2) + "/ButtonGet"));
    EXPECT_EQ(profileState.achievements.countachievement, before);
    // Stored at once: a crash now does not pay the level twice.
    EXPECT_NE(Run("pref Achievement_data_key").find("2-2-10-0,"), std::string::npos);
}

TEST_F(MetaDialogsTest, LevelsReachedInOneFrameAreEachAnnouncedOneAfterTheOther) {
    GoToMap();
    StepSeconds(4);  // the banner of the first daily gift goes
    const std::string banner = "AudioControl/AchievementInGameControl/PopupAchievement";
    const auto& retries = profileState.achievements.arrGroupAchievement[2][0];
    DialogAchievement::ReplaceDataAchievement(2, 10);  // ten stars: level 1 of the star collector
    // Reported in the same frame as the stars, before any step, so both levels are waiting when
    // the first banner is made.
    DialogAchievement::AddDataAchievement(3, retries.Target);
    Step(2);
    ASSERT_TRUE(Exists(banner));
    EXPECT_EQ(Label(banner + "/Title"), "Star collector I");
    EXPECT_EQ(platform::SceneManager::FindPath("AudioControl/AchievementInGameControl")->Children().size(), 1u) << "one banner at a time";
    // Long enough for the first banner to go and the second to appear, yet too short for the
    // second to go as well.
    StepSeconds(3.7f);
    ASSERT_TRUE(Exists(banner)) << "the second level follows the first";
    EXPECT_EQ(Label(banner + "/Title"), retries.Title);
    StepSeconds(3.7f);
    EXPECT_FALSE(Exists(banner));
    // Both levels count at once for the badge, however long their banners have to wait.
    EXPECT_EQ(profileState.achievements.countachievement, 2);
}

// A banner never lies over a dialog's title and counts, nor over the counts of the map's header
// or a play's frame: it waits for the dialog to close and drops in below the header.
TEST_F(MetaDialogsTest, ABannerWaitsForTheOpenDialogAndDropsInBelowTheHeader) {
    const std::string banner = "AudioControl/AchievementInGameControl/PopupAchievement";
    // Looks the banner up on each call, because a later banner may be another node. It must exist
    // at that moment, as the result is used without a check.
    auto bannerBounds = [&] { return platform::SceneManager::FindPath(banner)->GetComponent<platform::Sprite>()->ScreenBounds(); };
    GoToMap();
    StepSeconds(4);  // the banner of the first daily gift goes
    Tap("UI Root/Mission/Button/ButtonSetting");
    StepSeconds(kAnimation);
    DialogAchievement::ReplaceDataAchievement(2, 10);  // ten stars: level 1 of the star collector
    // Longer than a banner needs to appear when nothing holds it back, so its absence means that
    // it is waiting.
    StepSeconds(1);
    EXPECT_FALSE(Exists(banner)) << "the settings' title is in view";
    Tap(std::string(kSetting) + "/Main/Close");
    StepSeconds(kAnimation);
    ASSERT_TRUE(Exists(banner));
    // The bounds are measured after the drop, since the banner passes over other places on its way
    // in.
    StepSeconds(0.6f);  // dropped in
    for (const char* slot : {"Life", "Diamond", "ButtonDailyGift", "ButtonSetting"}) {
        const platform::Rect header = platform::SceneManager::FindPath(std::string("UI Root/Mission/Button/") + slot)
                                          ->GetComponent<platform::Sprite>()
                                          ->ScreenBounds();
        EXPECT_TRUE(bannerBounds().Intersect(header).Empty()) << slot;
    }
    // Lets this banner go before the play starts, so that a banner seen there is the new one.
    StepSeconds(4);
    // In a play: not over the target list, and below the frame's money and days.
    ASSERT_EQ(Run("mission 4"), "mission = 4");
    StepSeconds(4);
    // The guide is turned off so that it does not take the taps that follow.
    Run("set CommonObjectScript.isGuide false");
    // The popup of new items does not have to appear, so it is closed just when it is there.
    if (Exists("CommonObject/NewItemsPopup/Main/Ok")) Tap("CommonObject/NewItemsPopup/Main/Ok");
    StepSeconds(kAnimation);
    Tap("CommonObject/Btn_Task");
    StepSeconds(kAnimation);
    // Another group than before: level 1 of the stars has been announced already and would bring
    // no banner.
    DialogAchievement::AddDataAchievement(3, profileState.achievements.arrGroupAchievement[2][0].Target);
    StepSeconds(1);
    EXPECT_FALSE(Exists(banner)) << "the target list's counts are in view";
    Tap("AudioControl/DialogTask/Main/Close");
    StepSeconds(kAnimation);
    ASSERT_TRUE(Exists(banner));
    StepSeconds(0.6f);
    // The same check against the pieces of the play's frame, which take the place of the map's
    // header.
    for (const char* piece : leveltest::kFramePieces) {
        const platform::Rect frame =
            platform::SceneManager::FindPath(std::string("CommonObject/") + piece)->GetComponent<platform::Sprite>()->ScreenBounds();
        EXPECT_TRUE(bannerBounds().Intersect(frame).Empty()) << piece;
    }
}

TEST_F(MetaDialogsTest, CollectingTheLastLevelLeavesTheRowCompleteWithoutAButton) {
    GoToMap();
    const auto& ladder = profileState.achievements.arrGroupAchievement[2];
    // Levels count from 1, so the number of the last level equals the size of the ladder.
    const int last = static_cast<int>(ladder.size());
    // Written straight into the table to skip the lower levels; the count that follows then
    // reaches the last target and makes it collectable.
    profileState.tables.dataAchievementCache[2].Level = last;
    DialogAchievement::ReplaceDataAchievement(3, ladder.back().Target);
    OpenAchievements();
    ASSERT_TRUE(Exists(Row(3) + "/ButtonGet"));
    Tap(Row(3) + "/ButtonGet");
    Step(2);
    // One past the last level marks a complete group. No ladder entry belongs to it, so the row
    // keeps the last level's title and shows Done.
    EXPECT_EQ(profileState.tables.dataAchievementCache[2].Level, last + 1);
    EXPECT_FALSE(Exists(Row(3) + "/ButtonGet"));
    EXPECT_TRUE(Exists(Row(3) + "/Done"));
    EXPECT_EQ(Label(Row(3) + "/Title"), ladder.back().Title);
    DialogAchievement::AddDataAchievement(3, 5);
    EXPECT_EQ(profileState.tables.dataAchievementCache[2].Notify, 0) << "a complete group only counts";
}

// A stored profile may hold any level from 0 to 32767; the row and its Get button keep to the group's ladder.
TEST_F(MetaDialogsTest, AStoredLevelOffTheLadderIsRepairedAndGetPaysOnlyALevelThatExists) {
    // Read from the table file because the cases need the size before a run has loaded it.
    const auto ladderSize = static_cast<int>(AchievementTable::Read()[2].size());
    struct Case {
        int stored;
        int repaired;
        bool collectable;
    };
    // Level 0 becomes 1, and anything beyond the complete mark is pulled back to it. With a ladder
    // of three levels, 4 stays 4 while 5 and 32767 become 4, and none of these may offer a button.
    for (const Case& c : {Case{0, 1, true}, Case{ladderSize + 1, ladderSize + 1, false}, Case{ladderSize + 2, ladderSize + 1, false},
                          Case{32767, ladderSize + 1, false}}) {
        SCOPED_TRACE(c.stored);
        // The whole table is written before the run loads it. Group 3 gets the odd level, a count
        // of 100000 and a notify of 1, so that a Get button would be due if the level were taken
        // as it stands; the other groups start at level 1 with nothing counted.
        RestartWith([&c] {
            std::string table;
            for (int group = 1; group <= DataCache::kAchievementGroupCount; ++group)
                table += std::to_string(group) + "-" + (group == 3 ? std::to_string(c.stored) + "-100000-1" : "1-0-0") + ",";
            platform::Preferences::SetString(DataCache::Achievement_data_key, table);
        });
        GoToMap();
        // Checked before the dialog opens, so the repair cannot depend on the player looking at
        // the achievements.
        EXPECT_EQ(profileState.tables.dataAchievementCache[2].Level, c.repaired);
        OpenAchievements();
        const auto& ladder = profileState.achievements.arrGroupAchievement[2];
        EXPECT_EQ(Exists(Row(3) + "/ButtonGet"), c.collectable);
        const int diamonds = profileState.player.diamond;
        if (c.collectable) {
            Tap(Row(3) + "/ButtonGet");
            Step(2);
            // A stored 0 must not be used as an index one below the ladder: the repaired level 1
            // pays entry 0 and moves on to 2.
            EXPECT_EQ(profileState.player.diamond, diamonds + ladder[0].Reward) << "the first level's reward, nothing more";
            EXPECT_EQ(profileState.tables.dataAchievementCache[2].Level, 2);
        } else {
            EXPECT_TRUE(Exists(Row(3) + "/Done"));
            EXPECT_EQ(Label(Row(3) + "/Title"), ladder.back().Title);
        }
        Back();
        StepSeconds(kAnimation);
        // Looks for the level now in memory, which is 2 in the case that was collected. The text
        // stops before the notify field, so either value of it matches.
        EXPECT_NE(
            Run("pref Achievement_data_key").find("3-" + std::to_string(profileState.tables.dataAchievementCache[2].Level) + "-100000-"),
            std::string::npos)
            << "the repaired level is stored";
    }
}

TEST_F(MetaDialogsTest, TheLanguageSwitchRelabelsTheOpenScreensAtOnceAndIsStored) {
    GoToMap();
    Tap("UI Root/Mission/Button/ButtonSetting");
    StepSeconds(kAnimation);
    EXPECT_EQ(Label(std::string(kSetting) + "/Main/Logo/Name"), "SETTINGS");
    // One button switches between the two languages, so a second tap further down brings English
    // back.
    Tap(std::string(kSetting) + "/Main/Language");
    Step(2);
    EXPECT_EQ(profileState.player.language, "Vietnamese");
    EXPECT_EQ(Run("pref language"), "pref language = Vietnamese");
    EXPECT_EQ(Label(std::string(kSetting) + "/Main/Logo/Name"), "CÀI ĐẶT");
    // This label lies outside the dialog, on the map behind it, and has to change without the map
    // being loaded again.
    EXPECT_EQ(Label("UI Root/Mission/Button/Life/Time"), "Đầy") << "the map's header follows at once";
    Tap(std::string(kSetting) + "/Main/Language");
    Step(2);
    EXPECT_EQ(Label(std::string(kSetting) + "/Main/Logo/Name"), "SETTINGS");
    EXPECT_EQ(Label("UI Root/Mission/Button/Life/Time"), "Full");
}

TEST_F(MetaDialogsTest, MusicTurnedOffShowsOffWhenTheSettingsOpenAgain) {
    GoToMap();
    Tap("UI Root/Mission/Button/ButtonSetting");
    StepSeconds(kAnimation);
    Tap(std::string(kSetting) + "/Main/Music");
    Step(2);
    EXPECT_FALSE(profileState.audio.musicEnable);
    EXPECT_TRUE(Exists(std::string(kSetting) + "/Main/Music/Off"));
    Tap(std::string(kSetting) + "/Main/Close");
    StepSeconds(kAnimation);
    // The new run has just the stored settings to go by, so an Off seen after it must have been
    // saved.
    Restart();
    GoToMap();
    Tap("UI Root/Mission/Button/ButtonSetting");
    StepSeconds(kAnimation);
    EXPECT_TRUE(Exists(std::string(kSetting) + "/Main/Music/Off"));
    EXPECT_FALSE(Exists(std::string(kSetting) + "/Main/Music/On"));
    // Music and sound are separate settings: turning one off leaves the other on.
    EXPECT_TRUE(Exists(std::string(kSetting) + "/Main/Sound/On"));
}

TEST_F(MetaDialogsTest, TheHelpIndicatorFollowsThePageTurned) {
    GoToMap();
    Tap("UI Root/Mission/Button/ButtonSetting");
    StepSeconds(kAnimation);
    Tap(std::string(kSetting) + "/Main/Book");
    StepSeconds(kAnimation);
    const std::string help = "UI Root/Mission/Dialog/DialogHelp/Main";
    EXPECT_EQ(Run("get DialogHelp.page"), "DialogHelp.page = 1");
    EXPECT_TRUE(Exists(help + "/Page/1/On"));
    // Three turns from page 1 lead to page 4. Each turn is given time to settle before the next
    // tap.
    for (int k = 0; k < 3; ++k) {
        Tap(help + "/Next");
        StepSeconds(kAnimation);
    }
    EXPECT_EQ(Run("get DialogHelp.page"), "DialogHelp.page = 4");
    EXPECT_TRUE(Exists(help + "/Page/4/On"));
    // The old indicator has to go out too, or two pages would look current.
    EXPECT_FALSE(Exists(help + "/Page/1/On"));
    Tap(help + "/Previous");
    StepSeconds(kAnimation);
    EXPECT_EQ(Run("get DialogHelp.page"), "DialogHelp.page = 3");
    EXPECT_TRUE(Exists(help + "/Scroll View/3/En")) << "the pages read in the player's language";
    Back();
    StepSeconds(kAnimation);
    EXPECT_FALSE(Exists(help));
}

TEST_F(MetaDialogsTest, TheHelpBookOffersNoArrowPastItsEnds) {
    GoToMap();
    Tap("UI Root/Mission/Button/ButtonSetting");
    StepSeconds(kAnimation);
    Tap(std::string(kSetting) + "/Main/Book");
    StepSeconds(kAnimation);
    const std::string help = "UI Root/Mission/Dialog/DialogHelp/Main";
    EXPECT_FALSE(Exists(help + "/Previous")) << "the first page has nothing before it";
    EXPECT_TRUE(Exists(help + "/Next"));
    int pages = 1;
    // The limit of 100 ends the loop if the Next arrow never goes away; the test then fails on the
    // page number instead of hanging.
    while (Exists(help + "/Next") && pages < 100) {
        Tap(help + "/Next");
        StepSeconds(kAnimation);
        ++pages;
    }
    EXPECT_EQ(Run("get DialogHelp.page"), "DialogHelp.page = " + std::to_string(pages)) << "the last page is the one in view";
    EXPECT_TRUE(Exists(help + "/Page/" + std::to_string(pages) + "/On"));
    // There is no indicator for a further page, so the arrow did not vanish before the last one.
    EXPECT_FALSE(Exists(help + "/Page/" + std::to_string(pages + 1))) << "the Next arrow went away on the last page only";
    EXPECT_TRUE(Exists(help + "/Previous"));
}

TEST_F(MetaDialogsTest, ASwipeTurnsTheHelpPageAndTheIndicatorsFollow) {
    GoToMap();
    Tap("UI Root/Mission/Button/ButtonSetting");
    StepSeconds(kAnimation);
    Tap(std::string(kSetting) + "/Main/Book");
    StepSeconds(kAnimation);
    const std::string help = "UI Root/Mission/Dialog/DialogHelp/Main";
    // A long swipe to the left: two pages on; the book settles on the page nearest to where it ended.
    Driver().Drag({300, 0}, {-1200, 0}, 30);
    // The book starts on page 1, so two pages on is page 3 once it has settled.
    StepSeconds(kAnimation);
    EXPECT_EQ(Run("get DialogHelp.page"), "DialogHelp.page = 3");
    EXPECT_TRUE(Exists(help + "/Page/3/On"));
    // Held between two pages, no page is in the middle and no indicator is lit.
    platform::Input::PointerDown({0, 0});
    // The press gets a frame of its own before the move, so the book sees a drag that began at the
    // middle of the screen.
    Step();
    platform::Input::PointerMove({-380, 0});
    Step(3);
    // Page 0 stands for no page in the middle, as pages count from 1. It may last just as long as
    // the pointer is held.
    EXPECT_EQ(Run("get DialogHelp.page"), "DialogHelp.page = 0");
    EXPECT_FALSE(Exists(help + "/Page/3/On") || Exists(help + "/Page/4/On"));
    platform::Input::PointerUp({-380, 0});
    StepSeconds(kAnimation);
    // Which page the book settles on is left open; it must simply not stay between two.
    EXPECT_NE(Run("get DialogHelp.page"), "DialogHelp.page = 0");
}

TEST_F(MetaDialogsTest, TheHeartButtonOffersTheRefillOnlyWhenAHeartIsMissing) {
    GoToMap();
    Tap("UI Root/Mission/Button/Life/Add");
    StepSeconds(kAnimation);
    EXPECT_TRUE(Exists("AudioControl/DialogConfirm/Main")) << "five hearts: a note that they are full";
    EXPECT_FALSE(Exists("UI Root/Mission/Dialog/DialogRefill/Main"));
    Tap("AudioControl/DialogConfirm/Main/Ok");
    StepSeconds(kAnimation);
    struct Case {
        int diamonds;
        int hearts;
        int diamondsAfter;
    };
    // The refill costs 3 diamonds: with 2 the heart count stays at 1 and nothing is charged, with
    // 3 the hearts go to 5 and the diamonds to 0.
    for (const Case& c : {Case{2, 1, 2}, Case{3, 5, 0}}) {
        profileState.player.heart = 1;
        profileState.player.diamond = c.diamonds;
        // The next heart is due in 300 seconds, far enough away that none comes back by itself and
        // changes the count.
        profileState.audio.time_add_heart = DString::GetTimeNow() + 300;
        Step(1);
        Tap("UI Root/Mission/Button/Life/Add");
        StepSeconds(kAnimation);
        Tap("UI Root/Mission/Dialog/DialogRefill/Main/Refill");
        StepSeconds(kAnimation);
        // The confirmation comes up in both cases; too few diamonds show after Ok, not before it.
        Tap("AudioControl/DialogConfirm/Main/Ok");
        StepSeconds(kAnimation);
        EXPECT_EQ(profileState.player.heart, c.hearts) << c.diamonds;
        EXPECT_EQ(profileState.player.diamond, c.diamondsAfter) << c.diamonds;
        EXPECT_EQ(DiamondStoreShows(), c.diamonds < 3) << "too few diamonds open the diamond store";
        // Closed again so that it does not cover the heart button in the next case.
        if (DiamondStoreShows()) CloseDiamondStore();
    }
}

TEST_F(MetaDialogsTest, AHeartThatComesBackWhileTheRefillIsOpenShowsAndTheRefillThenCostsNothing) {
    GoToMap();
    profileState.player.heart = 4;
    profileState.player.diamond = 37;
    // The missing heart is due in two seconds, so moving the clock by three further down brings it
    // back while the dialog is open.
    profileState.audio.time_add_heart = DString::GetTimeNow() + 2;
    Step(1);
    Tap("UI Root/Mission/Button/Life/Add");
    StepSeconds(kAnimation);
    const std::string fifth = "UI Root/Mission/Dialog/DialogRefill/Main/Hearts/H5";
    // With four hearts the fifth picture is the empty one, which gives the later check something
    // to change from.
    EXPECT_EQ(platform::SceneManager::FindPath(fifth)->GetComponent<platform::Sprite>()->Image(), "Common/icons/heart_empty");
    platform::WallClock::Advance(3);
    Step(2);
    EXPECT_EQ(profileState.player.heart, 5);
    EXPECT_EQ(platform::SceneManager::FindPath(fifth)->GetComponent<platform::Sprite>()->Image(), "Common/icons/heart")
        << "the dialog shows the heart that came back";
    // The dialog was opened with a heart missing and still offers the refill, so the charge has to
    // be decided by the hearts held at the time of the tap.
    Tap("UI Root/Mission/Dialog/DialogRefill/Main/Refill");
    StepSeconds(kAnimation);
    Tap("AudioControl/DialogConfirm/Main/Ok");
    StepSeconds(kAnimation);
    EXPECT_EQ(profileState.player.heart, 5);
    EXPECT_EQ(profileState.player.diamond, 37) << "a refill that adds nothing charges nothing";
}

TEST_F(MetaDialogsTest, InfoAndHelpOpenedFromTheSettingsCloseBackToTheSettings) {
    GoToMap();
    for (const auto& [button, dialog] : {std::pair{"Info", "DialogInfo"}, std::pair{"Book", "DialogHelp"}}) {
        SCOPED_TRACE(button);
        Tap("UI Root/Mission/Button/ButtonSetting");
        StepSeconds(kAnimation);
        Tap(std::string(kSetting) + "/Main/" + button);
        // The settings close and the other dialog opens, hence twice the usual time; the way back
        // needs the same.
        StepSeconds(2 * kAnimation);
        const std::string opened = std::string("UI Root/Mission/Dialog/") + dialog + "/Main";
        ASSERT_TRUE(Exists(opened));
        EXPECT_FALSE(Exists(std::string(kSetting) + "/Main"));
        Tap(opened + "/Close");
        StepSeconds(2 * kAnimation);
        EXPECT_FALSE(Exists(opened));
        EXPECT_TRUE(Exists(std::string(kSetting) + "/Main")) << "back where the player opened it";
        Tap(std::string(kSetting) + "/Main/Close");
        StepSeconds(kAnimation);
        EXPECT_FALSE(Exists(std::string(kSetting) + "/Main"));
        // Closing the settings must not lead back to the dialog they were returned from, or the
        // player would go round in a circle.
        EXPECT_FALSE(Exists(opened)) << "and the settings close for good";
    }
}

// The page names the version the program itself reports, in both languages, so the two never
// disagree after a release.
TEST_F(MetaDialogsTest, TheInfoPageShowsTheVersionTheProgramReports) {
    // Runs the program itself and takes the version from its output, so no number has to be kept
    // up to date here.
    testsupport::ProgramResult reported = testsupport::RunGame("", "--version");
    ASSERT_EQ(reported.code, 0);
    const std::string prefix = "cobblefield ";
    // rfind with position 0 looks at the start of the text and nowhere else.
    ASSERT_EQ(reported.output.rfind(prefix, 0), 0u) << reported.output;
    std::string version = reported.output.substr(prefix.size());
    // Cuts the line end. If nothing but line ends is left, find_last_not_of gives npos, npos + 1
    // wraps to 0 and the whole text goes, which the next check reports.
    version.erase(version.find_last_not_of('\n') + 1);
    ASSERT_FALSE(version.empty());
    GoToMap();
    Tap("UI Root/Mission/Button/ButtonSetting");
    StepSeconds(kAnimation);
    Tap(std::string(kSetting) + "/Main/Info");
    StepSeconds(2 * kAnimation);
    const std::string info = "UI Root/Mission/Dialog/DialogInfo/Main";
    // The labels of both languages are read without switching between them.
    EXPECT_EQ(Label(info + "/En/L6"), "Version " + version);
    EXPECT_EQ(Label(info + "/Vi/L6"), "Phiên bản " + version);
}

TEST_F(MetaDialogsTest, TheAchievementsDialogListsWhatCanBeCollectedFirst) {
    GoToMap();
    StepSeconds(4);
    // Group 5 is reported before group 3, so a list sorted by arrival would fail: collectable rows
    // come first, but among themselves by group.
    DialogAchievement::AddDataAchievement(5, profileState.achievements.arrGroupAchievement[4][0].Target);
    DialogAchievement::AddDataAchievement(3, profileState.achievements.arrGroupAchievement[2][0].Target);
    Step(2);
    OpenAchievements();
    std::vector<std::pair<float, std::string>> fromTheTop;
    // The order is taken from where the rows lie, not from the order of the children. y falls
    // towards the bottom, so its negative sorts the top row first.
    for (const auto& row : platform::SceneManager::FindPath(std::string(kAchievements) + "/Main/Scroll View/Grid")->Children())
        fromTheTop.emplace_back(-row->position.y, row->name);
    std::sort(fromTheTop.begin(), fromTheTop.end());
    ASSERT_GE(fromTheTop.size(), 4u);
    EXPECT_EQ(fromTheTop[0].second, "3");
    EXPECT_EQ(fromTheTop[1].second, "5");
    EXPECT_EQ(fromTheTop[2].second, "1") << "then the rest in their usual order";
    EXPECT_EQ(fromTheTop[3].second, "2");
    EXPECT_TRUE(Exists(Row(3) + "/ButtonGet"));
    EXPECT_TRUE(Exists(Row(5) + "/ButtonGet"));
}

}  // namespace

namespace {

/// This copy's settings file: the one the run started with (the fixture's, in the test's profile folder).
class DeployedSettings final {
public:
    explicit DeployedSettings(std::filesystem::path file) : file_(std::move(file)) {}
    // Replaces the whole file. The stream is a temporary that closes at the end of the statement,
    // so the text is complete on disk before the next tap.
    void Write(const std::string& json) const { std::ofstream(file_) << json; }

private:
    std::filesystem::path file_;
};

TEST_F(MetaDialogsTest, HelpWritesToTheHelpAddressWithThePlayersIdAndTheBookHasItsOwnButton) {
    // Nothing has been written yet, so the first look at the settings finds no help address.
    const DeployedSettings settings(PayCenterFile());
    GoToMap();
    // A number easy to recognise in the body of the mail.
    profileState.player.user_id = 4217;
    Tap("UI Root/Mission/Button/ButtonSetting");
    StepSeconds(kAnimation);
    EXPECT_FALSE(Exists(std::string(kSetting) + "/Main/Help")) << "no help address, no help mail";
    Tap(std::string(kSetting) + "/Main/Close");
    StepSeconds(kAnimation);
    // Written between two openings of the settings, without a restart: the address has to be read
    // when the dialog opens.
    settings.Write(R"({"help_mail":"help@example.org"})");
    Tap("UI Root/Mission/Button/ButtonSetting");
    StepSeconds(kAnimation);
    Tap(std::string(kSetting) + "/Main/Help");
    // The subject and body are percent-encoded: %20 is a space, %3A a colon and %0D%0A a line
    // break, so the id stands on a line of its own.
    EXPECT_EQ(frontendState.openedAddress, "mailto:help@example.org?subject=Help%20Cobblefield&body=%0D%0AUser_ID%3A4217%0D%0A");
    Tap(std::string(kSetting) + "/Main/Book");
    StepSeconds(kAnimation);
    EXPECT_TRUE(Exists("UI Root/Mission/Dialog/DialogHelp/Main")) << "the help book stays reachable";
}

TEST_F(MetaDialogsTest, TheRatingPromptOpensOnTheMapAfterTheSeventhStartedMissionAndThenWaitsAsLongAgain) {
    constexpr const char* kPrompt = "AudioControl/DialogShare/Main";
    const DeployedSettings settings(PayCenterFile());
    // The store page is set before the first visit, so a missing prompt there is due to the count
    // and not to a missing address.
    settings.Write(R"({"store_page":"https://store.example.org/cobblefield"})");
    // One short of the seven needed, to check the limit from below.
    frontendState.missionControl.countShowRate = 6;
    GoToMap();
    EXPECT_FALSE(Exists(kPrompt)) << "six started missions are not enough";
    frontendState.missionControl.countShowRate = 7;
    // Leaves the map and comes back, because the prompt opens on arrival and not when the count
    // changes.
    Tap("UI Root/Mission/Button/Home");
    GoToMap();
    StepSeconds(kAnimation);
    ASSERT_TRUE(Exists(std::string(kPrompt) + "/Rate"));
    Tap(std::string(kPrompt) + "/Rate");
    StepSeconds(kAnimation);
    EXPECT_EQ(frontendState.openedAddress, "https://store.example.org/cobblefield");
    EXPECT_FALSE(Exists(kPrompt));
    // The flag is shared by the dialogs; left set, it would keep the map behaving as if one were
    // still open.
    EXPECT_FALSE(DialogAbs::state.isViewPoppup) << "no stuck screen";
    // A second arrival without any new mission started: showing the prompt must have begun the
    // count again.
    Tap("UI Root/Mission/Button/Home");
    GoToMap();
    StepSeconds(kAnimation);
    EXPECT_FALSE(Exists(kPrompt)) << "it waits for the count to pass six again";
}

}  // namespace
