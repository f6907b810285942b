/*
 * Checks the mission map in the running game: which nodes are open, how the map scrolls and hides
 * its panels, how hearts refill over time, and what is saved or rebuilt on leaving and entering.
 * Progress is written to the data cache before the map is entered, while hearts, deadlines and
 * scroll positions are set on the open map and take effect on the next stepped frame. Wheel, key,
 * drag and tap input goes through the driver, and the results are read from node positions, labels
 * and the shared profile. The refill rules run as a parameterised suite on the same fixture.
 */
#include <gtest/gtest.h>

#include "common/DialogAbs.hpp"
#include "common/LanguageTables.hpp"
#include "frontend/BackgroundMission.hpp"
#include "frontend/DataMissionControlNew.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/ItemMission.hpp"
#include "mission/MissionState.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Panel.hpp"
#include "profile/DataCache.hpp"
#include "profile/ProfileState.hpp"
#include "support/GameFixture.hpp"

namespace {

using platform::Node;

constexpr const char* kBuilder = "UI Root/Mission/ScrollPanel/MapBuilder";

class MissionMapTest : public testsupport::GameFixture {
protected:
    // Nodes are grouped by panel, so the panel's name has to be looked up from the mission number
    // first: mission 16 gives Background2/MissionItem/16 under the builder.
    std::string NodePath(int mission) {
        return std::string(kBuilder) + "/" + DataMissionControlNew::GetParentItemMission(mission) + "/MissionItem/" +
               std::to_string(mission);
    }
    // Gives null when the map has no node for the mission, so callers check this before they rely
    // on it.
    ItemMission* Item(int mission) {
        Node* node = platform::SceneManager::FindPath(NodePath(mission));
        return node ? node->GetComponent<ItemMission>() : nullptr;
    }
    // Needs a mission that has a node, since the item is used without a null check.
    bool Clickable(int mission) { return Item(mission)->IsOpen; }
    // False means either switched off or not there at all. A negative check therefore also passes
    // for a child the node doesn't have, and the name must be spelled as in the scene.
    bool Shown(int mission, const std::string& child) {
        Node* node = platform::SceneManager::FindPath(NodePath(mission) + "/" + child);
        return node && node->ActiveSelf();
    }
    Node* ScrollPanel() { return platform::SceneManager::FindPath("UI Root/Mission/ScrollPanel"); }
    std::string Countdown() { return Label("UI Root/Mission/Button/Life/Time"); }
};

TEST_F(MissionMapTest, ANewProfileShowsMissionOneCurrentAndTheRestLocked) {
    GoToMap();
    EXPECT_EQ(frontendState.missionControl.max_mission, 100);
    ASSERT_NE(Item(1), nullptr);
    EXPECT_TRUE(Item(1)->IsCurrentLevel);
    EXPECT_TRUE(Shown(1, "Button/BgRed"));
    EXPECT_TRUE(Shown(1, "Button/BgCurrent"));
    EXPECT_TRUE(Clickable(1));
    EXPECT_TRUE(Shown(1, "Grid/Me")) << "the player's marker stands on mission 1";
    // Samples the mission right after the open one, the two on either side of the first panel
    // border, and the last one on the map.
    for (int mission : {2, 15, 16, 100}) {
        ASSERT_NE(Item(mission), nullptr) << mission;
        EXPECT_FALSE(Clickable(mission)) << mission;
        EXPECT_FALSE(Shown(mission, "Button/BgBlue")) << mission;
    }
    EXPECT_EQ(Label(NodePath(37) + "/Button/Level"), "37");
    // Mission 1 sits near the left edge: focusing it would scroll past the edge, so the map stays at 0.
    EXPECT_FLOAT_EQ(ScrollPanel()->position.x, 0);
    EXPECT_EQ(Label("UI Root/Mission/Button/Diamond/Count"), "8");
    EXPECT_EQ(Label("UI Root/Mission/Button/Life/Icon/Count"), "5");
}

TEST_F(MissionMapTest, OpenNodesShowTheirStarsAndAnOpenNodeWithoutStarsShowsNone) {
    DataCache::GetMissionDataCache();
    // 2 stars for mission 1, and below it 0 stars for mission 2. Both are written before the map
    // is entered, because the nodes take their look from the cache when the map opens.
    DataCache::UpdateMissionScore(5000, 2, 1, 1);
    DataCache::UpdateMissionScore(0, 0, 2, 1);
    DataCache::SaveMissionDataCache(false);
    GoToMap();
    EXPECT_TRUE(Shown(1, "Star2"));
    // The star nodes stand for a count and are not added up: with two stars Star2 is shown and
    // Star1 stays off.
    EXPECT_FALSE(Shown(1, "Star1"));
    EXPECT_TRUE(Clickable(2));
    EXPECT_TRUE(Shown(2, "Button/BgBlue"));
    EXPECT_FALSE(Shown(2, "Star1") || Shown(2, "Star2") || Shown(2, "Star3"));
}

TEST_F(MissionMapTest, PanelsHoldTheirMissions) {
    struct Case {
        int mission;
        const char* panel;
    };
    // Takes missions on both sides of a border, such as 15 and 16, 47 and 48, 86 and 87, because
    // the panels do not all hold the same number. Mission 0, the value before one is chosen, falls
    // on the first panel.
    for (Case c :
         {Case{0, "Background1"}, Case{1, "Background1"}, Case{15, "Background1"}, Case{16, "Background2"}, Case{47, "Background3"},
          Case{48, "Background4"}, Case{86, "Background7"}, Case{87, "Background8"}, Case{100, "Background8"}})
        EXPECT_EQ(DataMissionControlNew::GetParentItemMission(c.mission), c.panel) << c.mission;
}

TEST_F(MissionMapTest, TheMapScrollsToTheCurrentMissionButNeverPastItsLeftEdge) {
    DataCache::GetCurrentMission();
    // Must be stored before the map is entered, since the map picks its starting scroll position
    // on opening.
    DataCache::SetMeCurrentMission(40);
    DataCache::SaveMissionDataCache(false);
    GoToMap();
    Node* node = platform::SceneManager::FindPath(NodePath(40));
    EXPECT_FLOAT_EQ(ScrollPanel()->position.x, -node->position.x);
    auto* panel = ScrollPanel()->GetComponent<platform::Panel>();
    // The clip offset is the exact opposite of the panel's position. The two move together so that
    // the visible window stays in place while the map slides beneath it; changing one alone would
    // cut off the wrong part.
    EXPECT_FLOAT_EQ(panel->clipOffset.x, node->position.x);
    EXPECT_TRUE(Item(40)->IsCurrentLevel);
    EXPECT_TRUE(Clickable(40));
}

TEST_F(MissionMapTest, APanelSwitchesItsNodesOffOnceItLeavesTheScreen) {
    GoToMap();
    Node* first = platform::SceneManager::FindPath(std::string(kBuilder) + "/Background1");
    Node* third = platform::SceneManager::FindPath(std::string(kBuilder) + "/Background3");
    EXPECT_TRUE(first->GetComponent<BackgroundMission>()->isVisible);
    EXPECT_FALSE(third->GetComponent<BackgroundMission>()->isVisible);
    ScrollPanel()->position.x = -2 * 1280;  // the third panel in view, the first far away
    // Visibility is worked out in the frame update, so a moved panel keeps its old state until a
    // frame has run.
    Step(1);
    EXPECT_TRUE(third->GetComponent<BackgroundMission>()->isVisible);
    EXPECT_TRUE(third->Find("MissionItem")->ActiveSelf());
    // What is switched off is the MissionItem child and not the panel. The panel has to stay
    // active to notice that it is back in view.
    EXPECT_FALSE(first->Find("MissionItem")->ActiveSelf());
    ScrollPanel()->position.x = 0;
    Step(1);
    EXPECT_FALSE(third->Find("MissionItem")->ActiveSelf());
    EXPECT_TRUE(first->Find("MissionItem")->ActiveSelf());
}

TEST_F(MissionMapTest, APanelExactlyAtTheVisibleEdgeIsOffScreen) {
    GoToMap();
    Node* second = platform::SceneManager::FindPath(std::string(kBuilder) + "/Background2");
    // Background2 sits one panel width right of the first; move the map so it lands exactly on the edge.
    float x = second->WorldPosition().x;
    // Adding the half width minus x brings the panel's x to exactly the half width. The edge
    // itself counts as outside, and moving one unit further left brings the panel into view.
    ScrollPanel()->position.x += BackgroundMission::kVisibleHalfWidth - x;
    Step(1);
    EXPECT_FALSE(second->GetComponent<BackgroundMission>()->isVisible);
    ScrollPanel()->position.x -= 1;
    Step(1);
    EXPECT_TRUE(second->GetComponent<BackgroundMission>()->isVisible);
}

TEST_F(MissionMapTest, DraggingScrollsTheMapAndItSpringsBackAtTheLeftEdge) {
    GoToMap();
    // The pointer travels 800 units to the left. The check asks for more than 600, which leaves
    // room for the part of a drag that does not turn into scrolling.
    Driver().Drag({300, 0}, {-500, 0}, 20);
    float dragged = ScrollPanel()->position.x;
    EXPECT_LT(dragged, -600);
    // 1000 units back is more than the 800 dragged before, so the map is pulled past its left edge
    // and has something to spring back from.
    Driver().Drag({-400, 0}, {600, 0}, 20);
    StepSeconds(1);
    EXPECT_NEAR(ScrollPanel()->position.x, 0, 0.01) << "the map springs back to its left edge";
}

TEST_F(MissionMapTest, TheWheelMovesAlongTheMapANotchAtATimeAndStopsAtItsEdges) {
    GoToMap();
    const std::string map = "wheel UI Root/Mission/ScrollPanel ";
    ASSERT_EQ(Run(map + "-1"), "wheel UI Root/Mission/ScrollPanel = ok");
    // The size of one notch is measured and not written down, so the later checks hold for any
    // step: one notch and then two more make three, and three back return to 0.
    const float notch = ScrollPanel()->position.x;
    EXPECT_LT(notch, 0) << "turning the wheel towards the player moves on along the map";
    Run(map + "-2");
    EXPECT_FLOAT_EQ(ScrollPanel()->position.x, 3 * notch);
    Run(map + "3");
    EXPECT_FLOAT_EQ(ScrollPanel()->position.x, 0);
    // At an edge the wheel goes no further and nothing springs back.
    Run(map + "5");
    StepSeconds(1);
    EXPECT_FLOAT_EQ(ScrollPanel()->position.x, 0);
    // 100 notches are meant to overshoot the far end. A second turn of the same size must leave
    // the position unchanged, which shows that it was already at the edge.
    Run(map + "-100");
    const float end = ScrollPanel()->position.x;
    Run(map + "-100");
    StepSeconds(1);
    EXPECT_FLOAT_EQ(ScrollPanel()->position.x, end);
    EXPECT_TRUE(Item(100)->GetNode().ActiveInHierarchy()) << "the far end shows the last mission";
}

TEST_F(MissionMapTest, TheArrowKeysMoveAlongTheMapAsTheWheelDoes) {
    GoToMap();
    Run("wheel UI Root/Mission/ScrollPanel -1");
    const float notch = ScrollPanel()->position.x;
    // Undoes the measuring notch, so that each key press starts from 0.
    Run("wheel UI Root/Mission/ScrollPanel 1");
    for (const char* on : {"Right", "Down"}) {
        Run(std::string("key ") + on);
        EXPECT_FLOAT_EQ(ScrollPanel()->position.x, notch) << on;
        Run(std::string("key ") + (std::string(on) == "Right" ? "Left" : "Up"));
        EXPECT_FLOAT_EQ(ScrollPanel()->position.x, 0) << on;
    }
}

TEST_F(MissionMapTest, ADialogOverTheMapKeepsTheWheelAndTheArrowsFromMovingIt) {
    GoToMap();
    Tap("UI Root/Mission/Button/ButtonAchievement");
    StepSeconds(1);
    // Without an open dialog the checks below would say nothing about blocking, so the case stops
    // here if it did not open.
    ASSERT_TRUE(DialogAbs::state.isViewPoppup);
    Run("wheel UI Root/Mission/Dialog/DialogAchievement/BgBlack -3");
    Run("key Right");
    EXPECT_FLOAT_EQ(ScrollPanel()->position.x, 0);
}

TEST_F(MissionMapTest, ADragDoesNotClickTheNodeItStartedOn) {
    GoToMap();
    // A click is recognised by its sound: the drag of 60 units must leave the count of one-shot
    // sounds as it was, and the tap must add exactly one.
    size_t clicks = Audio().OneShotCount();
    Node* node = platform::SceneManager::FindPath(NodePath(1) + "/Button");
    platform::Vec2 at = node->WorldPosition();
    Driver().Drag(at, {at.x - 60, at.y}, 10);
    EXPECT_EQ(Audio().OneShotCount(), clicks);
    Tap(NodePath(1) + "/Button");
    EXPECT_EQ(Audio().OneShotCount(), clicks + 1);
}

TEST_F(MissionMapTest, TheBackKeyLeadsToTheTitle) {
    GoToMap();
    Back();
    ASSERT_TRUE(WaitForScene("Menu"));
}

TEST_F(MissionMapTest, TheHomeButtonLeadsToTheTitle) {
    GoToMap();
    Tap("UI Root/Mission/Button/Home");
    ASSERT_TRUE(WaitForScene("Menu"));
}

TEST_F(MissionMapTest, LeavingTheMapSavesTheProfile) {
    GoToMap();
    profileState.player.diamond = 11;
    Back();
    ASSERT_TRUE(WaitForScene("Menu"));
    // The default of -1 tells a value that was never written from a stored one.
    EXPECT_EQ(platform::Preferences::GetInt("diamond", -1), 11);
}

// One starting state for the refill and what a single frame must make of it. restarted says
// whether the deadline is expected to move to ten minutes from now.
struct RefillCase {
    int hearts;
    std::int64_t deadlineFromNow;  // negative: in the past
    int expectedHearts;
    const char* countdown;
    bool restarted;
};

class HeartRefillTest : public MissionMapTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(HeartRefillTest, AddsTheHeartsWhoseTimeHasComeAndCountsDown) {
    const RefillCase& c = GetParam();
    GoToMap();
    // Set once the map is open, because entering it already runs a refill and would use up the
    // case. The single step after this is the one being measured.
    profileState.player.heart = c.hearts;
    std::int64_t now = static_cast<std::int64_t>(platform::WallClock::NowSeconds());
    profileState.audio.time_add_heart = now + c.deadlineFromNow;
    Step(1);
    EXPECT_EQ(profileState.player.heart, c.expectedHearts);
    EXPECT_EQ(Countdown(), c.countdown);
    if (c.restarted) {
        EXPECT_EQ(profileState.audio.time_add_heart, now + 600);
        EXPECT_EQ(platform::Preferences::GetString("time_add_heart"), std::to_string(now + 600));
    } else {
        // The deadline stays as it was in two situations: when it has not passed yet, and when the
        // refill has filled the hearts and there is nothing left to wait for.
        EXPECT_EQ(profileState.audio.time_add_heart, now + c.deadlineFromNow);
    }
}

// A heart takes 600 s, and n is the number of whole intervals since the deadline, so n + 1 hearts
// are due. 1300 s late gives n = 2 and three hearts, 1 + 3 = 4; the next would come 3 * 600 - 1300
// = 500 s from now, shown as 08:20. 1 s late gives n = 0 and one heart, while 0 s late gives none,
// because the deadline must have passed.
INSTANTIATE_TEST_SUITE_P(Cases, HeartRefillTest,
                         ::testing::Values(RefillCase{3, -1000, 5, "Full", false},  // n = 1: both missing hearts
                                           RefillCase{1, -1300, 4, "08:20", true},  // n = 2: three hearts, clock restarts
                                           RefillCase{4, 30, 4, "00:30", false},    // the deadline lies ahead
                                           RefillCase{4, 0, 4, "00:00", false},     // due this very second: not yet
                                           RefillCase{4, -1, 5, "Full", false}));   // one second past: the heart

TEST_F(MissionMapTest, AfterACatchUpTheNextFrameCountsFromTheRestartedDeadline) {
    GoToMap();
    profileState.player.heart = 1;
    profileState.audio.time_add_heart = static_cast<std::int64_t>(platform::WallClock::NowSeconds()) - 1300;
    Step(1);
    // The frame that catches up still shows the 500 s counted from the old deadline, although the
    // stored one is already 600 s ahead. The next frame reads the new one and shows the full ten
    // minutes.
    EXPECT_EQ(Countdown(), "08:20");
    Step(1);
    EXPECT_EQ(Countdown(), "10:00");
}

// The countdown never stands still on a time once the hearts are full, however they were filled.
TEST_F(MissionMapTest, AFullCountReadsFull) {
    GoToMap();
    EXPECT_EQ(Countdown(), "Full") << "entering with every heart";
    profileState.player.heart = 4;
    profileState.audio.time_add_heart = static_cast<std::int64_t>(platform::WallClock::NowSeconds()) + 30;
    Step(1);
    ASSERT_EQ(Countdown(), "00:30");
    profileState.player.heart = 5;  // a refill for diamonds, or a heart won back
    Step(1);
    EXPECT_EQ(Countdown(), "Full");
    profileState.player.language = "Vietnamese";
    // Both steps are needed: the profile holds the chosen language and Select switches the tables
    // in use. The map is then left and entered again, so that its labels are made in the new
    // language.
    LanguageTables::Select(profileState.player.language);
    Tap("UI Root/Mission/Button/Home");
    ASSERT_TRUE(WaitForScene("Menu"));
    StepSeconds(2);
    Tap("UI Root/Menu/Title");
    ASSERT_TRUE(WaitForScene("Mission"));
    EXPECT_EQ(Countdown(), "Đầy");
}

// Every entry to the map makes the flags anew from what the profile stores as bought: flags set in
// the running game alone (nothing paid for, nothing granted) do not carry over.
TEST_F(MissionMapTest, EnteringTheMapMakesTheFlagsAnewFromWhatIsStoredAsBought) {
    // The first pass enters the map from a fresh start. The second leaves the map the first one
    // opened and comes back, so a reset done only on the first entry would be caught.
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        missionState.boughtItem.fill(true);
        missionState.powerUps.MoreMoney = missionState.powerUps.MoreTime = missionState.powerUps.DoubleMoney = true;
        missionState.powerUps.PriceDrop = missionState.powerUps.CustomerIncrease = missionState.powerUps.FillRateMeter = true;
        if (entry == 0) {
            GoToMap();
        } else {
            Tap("UI Root/Mission/Button/Home");
            ASSERT_TRUE(WaitForScene("Menu"));
            // Set again at the title, after the map has been left. Otherwise flags cleared on
            // leaving could pass for flags made anew on entering.
            missionState.boughtItem.fill(true);
            missionState.powerUps.FillRateMeter = true;
            StepSeconds(2);
            Tap("UI Root/Menu/Title");
            ASSERT_TRUE(WaitForScene("Mission"));
        }
        for (size_t item = 0; item < missionState.boughtItem.size(); ++item) EXPECT_FALSE(missionState.boughtItem[item]) << item;
        for (bool flag : {missionState.powerUps.MoreMoney, missionState.powerUps.MoreTime, missionState.powerUps.DoubleMoney,
                          missionState.powerUps.PriceDrop, missionState.powerUps.CustomerIncrease, missionState.powerUps.FillRateMeter})
            EXPECT_FALSE(flag);
    }
}

TEST_F(MissionMapTest, ANeverSetDeadlineFillsTheHeartsOnTheFirstFrame) {
    // Only the count is written and no deadline. A deadline that was never set counts as long
    // past, so the three missing hearts are all due as soon as the map runs.
    RestartWith([] { platform::Preferences::SetInt("heart", 2); });
    Step(1);
    EXPECT_EQ(profileState.player.heart, 2) << "the stored count is read at start-up";
    GoToMap();
    EXPECT_EQ(profileState.player.heart, 5);
}

TEST_F(MissionMapTest, HeartsRefillWhileTheGameIsClosed) {
    // Three hearts and a deadline 1,300 s past when the game starts again: both missing hearts at once.
    std::int64_t now = static_cast<std::int64_t>(kClock);
    RestartWith([now] {
        platform::Preferences::SetInt("heart", 3);
        platform::Preferences::SetString("time_add_heart", std::to_string(now - 1300));
    });
    // The refill belongs to the map: a frame before it opens leaves the count at 3. By the 600 s
    // rule 1300 s bring three hearts, but only two are missing, so the count stops at 5 and not at
    // 6.
    Step(1);
    EXPECT_EQ(profileState.player.heart, 3) << "the stored count is read at start-up";
    GoToMap();
    EXPECT_EQ(profileState.player.heart, 5);
}

TEST_F(MissionMapTest, ANegativeHeartCountIsLiftedToZero) {
    GoToMap();
    profileState.player.heart = -2;
    // The deadline lies ahead so that no heart comes due in this frame. The change from -2 to 0 is
    // then the lift alone.
    profileState.audio.time_add_heart = static_cast<std::int64_t>(platform::WallClock::NowSeconds()) + 300;
    Step(1);
    EXPECT_EQ(profileState.player.heart, 0);
    EXPECT_EQ(Label("UI Root/Mission/Button/Life/Icon/Count"), "0");
}

TEST_F(MissionMapTest, ATapOnALockedMissionSaysWhichMissionOpensIt) {
    GoToMap();
    struct Case {
        const char* language;
        int mission;
        const char* notice;
    };
    for (const Case& c : {Case{"English", 2, "Win mission 1 first"}, Case{"Vietnamese", 3, "Hãy thắng nhiệm vụ 2 trước"}}) {
        // The notice follows the profile's language at the moment of the tap, so it can change
        // without entering the map again. It names the mission before the tapped one: 2 asks for
        // 1, and 3 asks for 2.
        profileState.player.language = c.language;
        Tap(NodePath(c.mission) + "/Button");
        StepSeconds(0.5f);
        EXPECT_EQ(Label("AudioControl/Toast/Label"), c.notice);
        EXPECT_EQ(DialogAbs::OpenPanels(), 0) << "a locked mission opens no dialog";
    }
}

}  // namespace
