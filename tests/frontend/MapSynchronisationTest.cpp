/*
 * Exercises the exchange of the current mission between the map and a server, and the loading
 * indicator that blocks the map meanwhile. The tests put a score in DataCache, run the exchange in
 * one direction and read back the mission table, the pending keys or the number reported. An
 * indicator has to be added before an exchange that should block.
 */
#include <gtest/gtest.h>

#include "common/GameCalls.hpp"
#include "frontend/DataMissionControlNew.hpp"
#include "frontend/DialogLoadingFB.hpp"
#include "online/DHS.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/SceneManager.hpp"
#include "profile/DataCache.hpp"
#include "profile/MissionDataSave.hpp"
#include "profile/ProfileState.hpp"
#include "support/GameFixture.hpp"

namespace {

using platform::Node;

class MapSynchronisationTest : public testsupport::GameFixture {
protected:
    // Null when the map is not the scene in view. The component is looked up on each call, so no
    // pointer outlives a scene change.
    DataMissionControlNew* Map() {
        Node* node = platform::SceneManager::FindPath("UI Root/Mission/ScrollPanel/MapBuilder");
        return node ? node->GetComponent<DataMissionControlNew>() : nullptr;
    }
    // The map's scene has no indicator of its own: one as a server connection would bring it.
    DialogLoadingFB* AddIndicator() {
        Node* node = platform::SceneManager::SceneContainer()->CreateChild("DialogLoadingFB");
        // The child exists before AwakeTree runs, so the component finds a complete tree when it
        // awakes.
        node->CreateChild("BackGround");
        auto* indicator = node->AddComponent<DialogLoadingFB>();
        node->AwakeTree();
        return indicator;
    }
    static bool Blocking(DialogLoadingFB* indicator) { return indicator->GetNode().Find("BackGround")->ActiveSelf(); }
};

TEST(MissionSummaryTest, ListsTheOpenMissionsInOrder) {
    // The fields are mission, score, stars and open. The third record has open 0 and is left out.
    const MissionDataSave records[] = {{1, 1200, 3, 1}, {2, 0, 0, 1}, {3, 0, 0, 0}};
    EXPECT_EQ(DataMissionControlNew::MissionSummary(records), "1-1200-3-1,2-0-0-1");
    EXPECT_EQ(DataMissionControlNew::MissionSummary({}), "");
}

TEST_F(MapSynchronisationTest, TheServersMissionOpensTheMapUpToItKeepingScoresAndClearsThePendingKeys) {
    GoToMap();
    ASSERT_TRUE(Map());
    DataCache::UpdateMissionScore(1200, 3, 1, 1);
    DataCache::SaveMissionDataCache(false);
    platform::Preferences::SetInt(DataMissionControlNew::key_update_mission_data_from_server, 1);
    platform::Preferences::SetInt(DataMissionControlNew::key_update_achievement_data_from_server, 1);
    struct Case {
        int server;
        int lastOpen;
    };
    // Numbers off the map are pulled to its ends: -3 to 1 and 250 to 100. The cases have to rise,
    // because missions opened by one case stay open in the next.
    for (const Case& c : {Case{-3, 1}, Case{4, 4}, Case{250, 100}}) {
        Map()->currentMissionServer = c.server;
        Map()->UpdateServerToClient();
        // Dropping the loaded flag makes the checks look at the stored table rather than the one
        // in memory.
        profileState.tables.missionTableLoaded = false;
        DataCache::GetMissionDataCache();
        const auto& missions = profileState.tables.dataMissionCache;
        // The table counts from 0: for mission 4, index 3 must be open and index 4, mission 5,
        // still closed.
        EXPECT_EQ(missions[static_cast<std::size_t>(c.lastOpen - 1)].Open, 1) << c.server;
        if (c.lastOpen < 100) {
            EXPECT_EQ(missions[static_cast<std::size_t>(c.lastOpen)].Open, 0) << c.server;
        }
        EXPECT_EQ(missions[0].Score, 1200) << "a stored score is never lowered";
        EXPECT_EQ(missions[0].Star, 3);
    }
    // The default of -1 tells a key that was cleared to 0 from one that is gone.
    EXPECT_EQ(platform::Preferences::GetInt(DataMissionControlNew::key_update_mission_data_from_server, -1), 0);
    EXPECT_EQ(platform::Preferences::GetInt(DataMissionControlNew::key_update_achievement_data_from_server, -1), 0);
}

TEST_F(MapSynchronisationTest, ReportingToTheServerSendsTheCurrentMissionAndFreesTheMap) {
    GoToMap();
    ASSERT_TRUE(Map());
    DialogLoadingFB* indicator = AddIndicator();
    std::vector<int> reported;
    // The answer holds a reference to a local vector, so the real handler is put back before the
    // test ends.
    GameCalls::PostMeCurrentMission.SetAnswer([&reported](int mission) { reported.push_back(mission); });
    DataCache::UpdateMissionScore(900, 2, 1, 1);
    DataCache::SaveMissionDataCache(false);
    Map()->CheckDataMissionServer();
    EXPECT_TRUE(Blocking(indicator));
    // Just the first record is compared, nine characters long, since other open missions may
    // follow it.
    EXPECT_EQ(Map()->UpdateClientToServer().substr(0, 9), "1-900-2-1");
    EXPECT_EQ(reported, std::vector<int>{Map()->currentMissionClient});
    EXPECT_FALSE(Blocking(indicator));
    GameCalls::PostMeCurrentMission.SetAnswer(&DHS::StartPostMeCurrentMission);
}

TEST_F(MapSynchronisationTest, TheIndicatorFreesTheMapByItselfWhenNoAnswerComes) {
    GoToMap();
    DialogLoadingFB* indicator = AddIndicator();
    Map()->getFriendlistFinish = true;
    Step(1);
    EXPECT_FALSE(Map()->getFriendlistFinish) << "one synchronisation per arrival";
    EXPECT_TRUE(Blocking(indicator));
    // One second short of the limit the map is still blocked; the next 1.5 seconds end half a
    // second past it.
    StepSeconds(DialogLoadingFB::kTimeOutSeconds - 1);
    EXPECT_TRUE(Blocking(indicator));
    StepSeconds(1.5f);
    EXPECT_FALSE(Blocking(indicator));
    EXPECT_FALSE(indicator->Show);
}

TEST_F(MapSynchronisationTest, WithoutAnIndicatorShowingAndHidingDoNothing) {
    GoToMap();
    DialogLoadingFB::ShowFBLoading();
    DialogLoadingFB::HideFBLoading();
    EXPECT_EQ(Node::FindByName("DialogLoadingFB"), nullptr);
}

}  // namespace
