/*
 * Guards the balance of the game from two sides. The two parameterised suites play whole missions
 * in a BotSession with seed 1: the good player must meet the targets and earn three stars, and the
 * idle one must earn none. The remaining tests play nothing and check the sums in the mission
 * files, the early-finish estimate, the gift choice and the fitting of star goals against worked
 * figures. Changing an estimate in GoodPlayer can therefore fail both its own small test and the
 * long plays that depend on it.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"

#include "balance/BotSession.hpp"
#include "balance/GoodPlayer.hpp"
#include "balance/StarGoals.hpp"
#include "balance/StoreHand.hpp"

namespace {

// Every shipped mission, played by the good player on the fixed seed: every target met, and the
// money at the end reaches the three-star sum. The star sums of the mission files are set from
// this player's results (tools/balance, docs/MISSIONS.md); a change of the rules or the content
// that makes a mission unwinnable, or its three stars out of a good player's reach, fails here.
class GoodPlayerMission : public ::testing::TestWithParam<int> {
protected:
    // Collects the game's error lines for the whole test, from before the session exists until the
    // fixture goes away.
    GoodPlayerMission() {
        platform::Log::SetObserver([this](platform::LogLevel level, const std::string& line) {
            if (level == platform::LogLevel::Error) errors_.push_back(line);
        });
    }
    // The observer captured this fixture, so it must be removed here; a line logged later would
    // otherwise write to a destroyed object.
    ~GoodPlayerMission() override { platform::Log::SetObserver({}); }

    std::vector<std::string> errors_;
};

TEST_P(GoodPlayerMission, MeetsEveryTargetAndReachesThreeStars) {
    int mission = GetParam();
    balance::PlayResult result;
    {
        // The inner scope ends the session before the checks, so errors logged while it closes are
        // collected too. The result is declared outside because it has to outlive the session.
        balance::BotSession session(COBBLEFIELD_ASSETS, 1);
        result = balance::GoodPlayer(session.Driver(), balance::GoodPlayer::Good()).Play(mission);
    }
    // An assertion and not an expectation: without the result dialog the stars below would only be
    // the default 0.
    ASSERT_TRUE(result.ended) << "mission " << mission << " showed no result";
    EXPECT_TRUE(result.targetsMet) << "mission " << mission << ", targets not met: " << result.unmet;
    EXPECT_EQ(result.stars, 3) << "mission " << mission << " ended with " << result.money << " $";
    // The day stays -1 when the targets were never met together, so the lower bound catches that
    // case as well.
    EXPECT_GE(result.dayMet, 1);
    EXPECT_LE(result.dayMet, result.days);
    for (const std::string& line : errors_) ADD_FAILURE() << "the game logged an error: " << line;
}

// Serves both as the parameter list of the good player's suite and as the loop over the mission
// files in StarSums.
std::vector<int> EveryMission() {
    std::vector<int> missions;
    for (int mission = 1; mission <= 100; ++mission) missions.push_back(mission);
    return missions;
}

// Names each instance after its mission. By default it would carry an index counted from 0, and
// mission 7 would show up as 6.
INSTANTIATE_TEST_SUITE_P(Missions, GoodPlayerMission, ::testing::ValuesIn(EveryMission()),
                         [](const ::testing::TestParamInfo<int>& instance) { return "Mission" + std::to_string(instance.param); });

// A player who opens a mission and only watches the days go by earns no star: every mission asks
// for something to be done. The first mission and each chapter's finale stand for the rest here;
// tools/balance/balance_table --check plays all hundred.
class IdlePlayerMission : public ::testing::TestWithParam<int> {};

TEST_P(IdlePlayerMission, EarnsNoStar) {
    int mission = GetParam();
    balance::BotSession session(COBBLEFIELD_ASSETS, 1);
    balance::PlayResult result = balance::GoodPlayer(session.Driver(), balance::GoodPlayer::Idle()).Play(mission);
    // Has to come before the star check: a play that showed no result also has 0 stars and would
    // pass it by accident.
    ASSERT_TRUE(result.ended) << "mission " << mission << " showed no result";
    EXPECT_EQ(result.stars, 0) << "mission " << mission << " ended with " << result.money << " $";
}

INSTANTIATE_TEST_SUITE_P(Missions, IdlePlayerMission, ::testing::Values(1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100),
                         [](const ::testing::TestParamInfo<int>& instance) { return "Mission" + std::to_string(instance.param); });

// Two stars always mean the fund grew, and three stars ask for more than two.
TEST(StarSums, TwoStarsLieAboveTheStartingMoneyAndTheMoneyTargetAndThreeAboveTwo) {
    // The resource root is shared by the whole process, so it is put back at the end for the tests
    // that follow.
    std::filesystem::path previousRoot = platform::Resources::Root();
    platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
    for (int mission : EveryMission()) {
        // Each read replaces the mission records the expectations look at, so nothing may be kept
        // from one mission to the next.
        MissionData::READ_XML(mission);
        // Adds the mission number to any failure in this pass; the expectations themselves show
        // only the two sums.
        SCOPED_TRACE("mission " + std::to_string(mission));
        EXPECT_GT(missionState.records.starMission.twoStar, missionState.records.targetCommon.startMoney);
        EXPECT_GT(missionState.records.starMission.twoStar, missionState.records.targetCommon.targetMoney);
        EXPECT_GT(missionState.records.starMission.threeStar, missionState.records.starMission.twoStar);
    }
    platform::Resources::SetRoot(previousRoot);
}

TEST(GoodPlayerEarlyFinish, TheShareOfCustomersStillToComeFollowsTheStoresFourPhases) {
    struct Case {
        float playLeft, share;
    };
    // The first four cases lie where a phase begins, so the share is the sum of the phases ahead:
    // at 0.6 that is 0.3 + 0.35 = 0.65. The fifth lies in the middle of the last phase and gets
    // half of its 0.35. The last two come after all arrivals.
    for (const Case& c : {Case{1.0f, 1.0f}, Case{0.8f, 0.85f}, Case{0.6f, 0.65f}, Case{0.4f, 0.35f}, Case{0.225f, 0.175f},
                          Case{0.05f, 0.0f}, Case{0.0f, 0.0f}})
        EXPECT_NEAR(balance::GoodPlayer::CustomersStillToComeShare(c.playLeft), c.share, 1e-4) << "play left " << c.playLeft;
}

TEST(GoodPlayerEarlyFinish, TakesTheBonusOnlyWhenItBeatsTheCustomersStillToCome) {
    struct Case {
        const char* what;
        int daysLeft;
        float customersToCome;
        int productsInStock;
        bool finishes;
    };
    // The bonus against the value of playing on, row by row: 1000 to 450, 200 to 900, 600 to 0, 0
    // to 45, 1000 to 1125 and 1000 to 675. The last two rows differ in stock alone, which turns
    // the decision. A change to the bonus or to either price per customer means working these out
    // again.
    const Case cases[] = {
        {"five days' bonus against ten customers with empty shelves", 5, 10, 0, true},
        {"one day's bonus against twenty customers", 1, 20, 0, false},
        {"nobody left to come", 3, 0, 0, true},
        {"no day left to pay for", 0, 1, 0, false},
        {"full shelves: every customer to come pays the whole price", 5, 15, 40, false},
        {"the same customers with nothing made yet", 5, 15, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(balance::GoodPlayer::EarlyFinishPays(c.daysLeft, c.customersToCome, c.productsInStock), c.finishes) << c.what;
}

TEST(GoodPlayerStore, TheGiftMatchesTheWeather) {
    EXPECT_EQ(balance::StoreHand::GiftFor("nang"), "Kem");
    EXPECT_EQ(balance::StoreHand::GiftFor("mua"), "O");
    EXPECT_EQ(balance::StoreHand::GiftFor("tuyet"), "Gangtay");
    EXPECT_EQ(balance::StoreHand::GiftFor("may"), "");
}

TEST(StarGoals, TwoStarsNeedGrowthAndThreeStarsNeedTheGoodPlayersPlayNotOnlyItsEarlyFinish) {
    struct Case {
        const char* what;
        int mission;
        // The first four numbers go into Fit in this order; twoStar and threeStar are the sums
        // expected back.
        long long start, moneyTarget, good, toTheEnd, twoStar, threeStar;
        bool goodReachesThree;
    };
    // In the first row 3200 is 80 % of 4000, and in the third 27700 stays just below 27720, which
    // is 99 % of 28000. In the last row the money target of 18400 puts the sums at 18450 and
    // 18500, both above the 18435 the good player ends with, so goodReachesThree is false.
    const Case cases[] = {
        {"chapter 1: the money target lifts two stars, three at 80 %", 5, 2500, 3000, 4000, 3600, 3050, 3200, true},
        {"chapter 5: a share of the gain and of the early finish's extra", 45, 13000, 0, 16500, 15500, 14150, 15900, true},
        {"chapter 10: most of both, at most 99 % of the good player", 100, 22000, 0, 28000, 27000, 25500, 27700, true},
        {"a play that loses money: two stars still ask for growth", 95, 22600, 0, 23400, 22000, 22650, 23150, true},
        {"an early finish that costs money: both sums stay below the good player", 87, 19000, 0, 23500, 24800, 21950, 23250, true},
        {"a money target at the good player's money puts three out of reach", 70, 17600, 18400, 18435, 18435, 18450, 18500, false},
    };
    for (const Case& c : cases) {
        balance::StarGoals goals = balance::StarGoals::Fit({c.mission, c.start, c.moneyTarget, c.good, c.toTheEnd});
        EXPECT_EQ(goals.twoStar, c.twoStar) << c.what;
        EXPECT_EQ(goals.threeStar, c.threeStar) << c.what;
        EXPECT_EQ(goals.goodReachesThree, c.goodReachesThree) << c.what;
        // These two hold for every row whatever its figures, so a row added with wrongly worked
        // sums still has to keep the order start, two stars, three stars.
        EXPECT_GT(goals.twoStar, c.start) << c.what;
        EXPECT_GT(goals.threeStar, goals.twoStar) << c.what;
    }
}

TEST(StarGoals, LaterChaptersAskForMoreOfTheGainAndOfTheEarlyFinish) {
    // Starts at 2 because each chapter is compared with the one before it; an equal share fails
    // too.
    for (int chapter = 2; chapter <= 10; ++chapter) {
        EXPECT_GT(balance::StarGoals::TwoStarGainShare(chapter), balance::StarGoals::TwoStarGainShare(chapter - 1));
        EXPECT_GT(balance::StarGoals::ThreeStarEarlyShare(chapter), balance::StarGoals::ThreeStarEarlyShare(chapter - 1));
    }
    // Ten missions make a chapter, and these are the edges: mission 10 still belongs to the first
    // and 11 opens the second.
    EXPECT_EQ(balance::StarGoals::Chapter(10), 1);
    EXPECT_EQ(balance::StarGoals::Chapter(11), 2);
    EXPECT_EQ(balance::StarGoals::Chapter(100), 10);
}

}  // namespace
