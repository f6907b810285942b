/*
 * Drives the diamond store dialog the way a player does, by taps on node paths, and reads the
 * outcome from labels, the toast and profileState. The shortfall test walks through a table of
 * places: each one is reached, the diamonds are emptied, and the last tap must open the store. The
 * other tests mostly open it from the level frame and check its packs, a refused purchase, a
 * paused game and reuse across scenes.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/LanguageTables.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionState.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "profile/ProfileState.hpp"
#include "store/ShopCenterScript.hpp"
#include "town/TownFixture.hpp"

namespace {

class DiamondStoreTest : public towntest::TownFixture {
protected:
    std::string Store(const std::string& child) { return "AudioControl/DialogInapp/Main/" + child; }
    std::string Toast() { return Label("AudioControl/Toast/Label"); }
    // A failed ASSERT in here ends this helper only, not the test that called it.
    void OpenFromTheLevelFrame() {
        StartMission(2);
        Tap("CommonObject/Btn_Diamond");
        StepSeconds(1);
        ASSERT_TRUE(DiamondStoreShows());
    }
};

// Every place that spends diamonds, reached by taps with too few of them.
struct Place {
    const char* name;
    std::function<void()> reach;  ///< up to the tap that asks for the diamonds
    std::string tap;
};

class DiamondShortfall : public DiamondStoreTest {
protected:
    // The diamonds are emptied after the place is reached, so whatever the way there gives or
    // costs cannot cover the price of this last tap.
    void TapWithoutDiamonds(const std::string& path) {
        profileState.player.diamond = 0;
        Tap(path);
        Step(2);
    }
    void PlantTheFirstFarmCell() {
        StartMission(8);
        Tap("UI Root/Farm/PanelPlant/Cell0");
        StepSeconds(1);
        Tap("UI Root/Farm/PanelPlant/KhungItem/Item0");
        StepSeconds(1);
        Tap("UI Root/Farm/PanelPlant/Cell0");
        StepSeconds(1);
    }
    void TrainAStaffMember() {
        StartMission(20);  // offers kinds 1, 2 and 3
        // Raised before the town is entered, so the limit is already in place when the house
        // opens.
        missionState.records.townDataMission.staffsData[1].maxLevel = 3;
        GoTo("Btn_City", "Town");
        ShopCenterScript* shop = ShopCenterScript::Instance();
        ASSERT_NE(shop, nullptr);
        // Every hired counter is emptied first, so the hire below finds a free one whatever staff
        // the mission starts with.
        for (int counter = 0; counter < ShopCenterScript::kCounters; ++counter)
            if (shop->staffDatas[static_cast<size_t>(counter)].IsHired()) shop->Fire(counter);
        OpenHouse(0);
        Tap(std::string(kPopups) + "PopupStaffHouse/Main/List/Staff2");
        Step(1);
        const std::string action = std::string(kPopups) + "PopupStaffHouse/Main/Details/Action";
        // Enough money for both the hire and the training, which leaves diamonds as the only thing
        // that can run short.
        levelState.dollar = 100000;
        Tap(action);  // hire
        Step(2);
        Tap(action);  // train
        StepSeconds(1);
    }
};

TEST_F(DiamondShortfall, EveryPlaceShortOfDiamondsOpensTheStoreAndSpendsNothing) {
    const std::vector<Place> places{
        {"the level frame's +", [this] { StartMission(2); }, "CommonObject/Btn_Diamond"},
        {"the farm's speed-up", [this] { PlantTheFirstFarmCell(); }, "UI Root/Farm/PanelPlant/FrameTimer/Faster"},
        {"the farm's unlock",
         [this] {
             StartMission(8);
             Tap("UI Root/Farm/PanelPlant/Cell11");
             StepSeconds(1);
         },
         "UI Root/PopupConfirmFarm/Main/Ok"},
        {"the staff training's finish", [this] { TrainAStaffMember(); },
         std::string(kPopups) + "PopupStaffHouse/Main/Training/Body/Btn_Faster"},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        place.reach();
        // The places share one running game, so a store left open by the previous round would make
        // the check after the tap pass for nothing.
        ASSERT_FALSE(DiamondStoreShows());
        TapWithoutDiamonds(place.tap);
        EXPECT_TRUE(DiamondStoreShows());
        EXPECT_EQ(profileState.player.diamond, 0);
        CloseDiamondStore();
        EXPECT_FALSE(DiamondStoreShows());
    }
}

TEST_F(DiamondStoreTest, ShowsSixPacksWithTheirDiamondsAndPrices) {
    OpenFromTheLevelFrame();
    const std::vector<std::pair<std::string, std::string>> packs{{"200", "$ 5"},   {"500", "$ 10"},   {"1200", "$ 20"},
                                                                 {"3500", "$ 50"}, {"8000", "$ 100"}, {"18000", "$ 200"}};
    // Pack nodes count from 1 and the table from 0: k = 0 reads node 1, with 200 diamonds for $ 5.
    for (size_t k = 0; k < packs.size(); ++k) {
        const std::string pack = std::to_string(k + 1);
        EXPECT_EQ(Label(Store(pack + "/quatity")), packs[k].first) << "pack " << pack;
        EXPECT_EQ(Label(Store(pack + "/buy/Label")), packs[k].second) << "pack " << pack;
        EXPECT_FALSE(Label(Store(pack + "/Name")).empty()) << "pack " << pack;
    }
}

TEST_F(DiamondStoreTest, WithoutAPayCenterBuyingSaysPlainlyThatPurchasesAreNotAvailable) {
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        // The profile's language and the selected table are separate states, so both are set
        // before the store opens and fills its labels.
        profileState.player.language = language;
        LanguageTables::Select(language);
        OpenFromTheLevelFrame();
        const int diamonds = profileState.player.diamond;
        Tap(Store("3/buy"));
        Step(2);
        EXPECT_EQ(Toast(), LanguageTables::Text("Purchases_not_available"));
        EXPECT_EQ(profileState.player.diamond, diamonds);
        EXPECT_TRUE(DiamondStoreShows()) << "the store stays open";
        CloseDiamondStore();
    }
    // The loop leaves Vietnamese selected, so the English wording is asked for directly instead of
    // through Text.
    EXPECT_EQ(LanguageTables::TextIn(false, "Purchases_not_available"), "Purchases are not available in this build.");
}

TEST_F(DiamondStoreTest, ClosingTheStoreLeavesAPausedPlayPaused) {
    StartMission(2);
    // With the scale at 0 the store must still open and close, so neither may wait on scaled time.
    platform::Time::SetScale(0);  // the play is paused behind the store
    Tap("CommonObject/Btn_Diamond");
    StepSeconds(1);
    ASSERT_TRUE(DiamondStoreShows());
    CloseDiamondStore();
    EXPECT_FALSE(DiamondStoreShows());
    EXPECT_EQ(platform::Time::state.timeScale, 0.0f);
}

TEST_F(DiamondStoreTest, TheStoreOpensFromTheMapAndIsKeptForTheNextScreen) {
    GoToMap();
    Tap("UI Root/Mission/Button/Diamond/Add");
    StepSeconds(1);
    EXPECT_TRUE(DiamondStoreShows());
    // The node is remembered by address, so the later comparison fails if the next screen builds a
    // second store.
    platform::Node* store = platform::Node::FindByName("DialogInapp");
    CloseDiamondStore();
    OpenFromTheLevelFrame();
    EXPECT_EQ(platform::Node::FindByName("DialogInapp"), store) << "one store, kept across scenes";
}

}  // namespace
