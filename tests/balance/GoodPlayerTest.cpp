#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Log.hpp"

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
    GoodPlayerMission() {
        platform::Log::SetObserver([this](platform::LogLevel level, const std::string& line) {
            if (level == platform::LogLevel::Error) errors_.push_back(line);
        });
    }
    ~GoodPlayerMission() override { platform::Log::SetObserver({}); }

    std::vector<std::string> errors_;
};

TEST_P(GoodPlayerMission, MeetsEveryTargetAndReachesThreeStars) {
    int mission = GetParam();
    balance::PlayResult result;
    {
        balance::BotSession session(COBBLEFIELD_ASSETS, 1);
        result = balance::GoodPlayer(session.Driver(), balance::GoodPlayer::Good()).Play(mission);
    }
    ASSERT_TRUE(result.ended) << "mission " << mission << " showed no result";
    EXPECT_TRUE(result.targetsMet) << "mission " << mission << ", targets not met: " << result.unmet;
    EXPECT_EQ(result.stars, 3) << "mission " << mission << " ended with " << result.money << " $";
    EXPECT_GE(result.dayMet, 1);
    EXPECT_LE(result.dayMet, result.days);
    for (const std::string& line : errors_) ADD_FAILURE() << "the game logged an error: " << line;
}

std::vector<int> EveryMission() {
    std::vector<int> missions;
    for (int mission = 1; mission <= 100; ++mission) missions.push_back(mission);
    return missions;
}

INSTANTIATE_TEST_SUITE_P(Missions, GoodPlayerMission, ::testing::ValuesIn(EveryMission()),
                         [](const ::testing::TestParamInfo<int>& instance) { return "Mission" + std::to_string(instance.param); });

TEST(GoodPlayerEarlyFinish, TheShareOfCustomersStillToComeFollowsTheStoresFourPhases) {
    struct Case {
        float playLeft, share;
    };
    for (const Case& c : {Case{1.0f, 1.0f}, Case{0.8f, 0.85f}, Case{0.6f, 0.65f}, Case{0.4f, 0.35f}, Case{0.225f, 0.175f},
                          Case{0.05f, 0.0f}, Case{0.0f, 0.0f}})
        EXPECT_NEAR(balance::GoodPlayer::CustomersStillToComeShare(c.playLeft), c.share, 1e-4) << "play left " << c.playLeft;
}

TEST(GoodPlayerEarlyFinish, TakesTheBonusOnlyWhenItBeatsTheCustomersStillToCome) {
    EXPECT_TRUE(balance::GoodPlayer::EarlyFinishPays(5, 10));   // 1000 against about 450
    EXPECT_FALSE(balance::GoodPlayer::EarlyFinishPays(1, 20));  // 200 against about 900
    EXPECT_TRUE(balance::GoodPlayer::EarlyFinishPays(3, 0));
    EXPECT_FALSE(balance::GoodPlayer::EarlyFinishPays(0, 1));
}

TEST(GoodPlayerStore, TheGiftMatchesTheWeather) {
    EXPECT_EQ(balance::StoreHand::GiftFor("nang"), "Kem");
    EXPECT_EQ(balance::StoreHand::GiftFor("mua"), "O");
    EXPECT_EQ(balance::StoreHand::GiftFor("tuyet"), "Gangtay");
    EXPECT_EQ(balance::StoreHand::GiftFor("may"), "");
}

balance::PlayResult Ended(bool met, int money) {
    balance::PlayResult result;
    result.ended = true;
    result.targetsMet = met;
    result.money = money;
    return result;
}

TEST(StarGoals, FitTheGoodPlayerWithAMarginAndKeepTheCarelessBelowThreeWherePossible) {
    struct Case {
        const char* what;
        int good, careless;
        bool carelessMet;
        long long moneyTarget, twoStar, threeStar;
        bool carelessThree;
    };
    const Case cases[] = {
        {"careless far behind", 5000, 3800, true, 0, 4000, 4500, false},
        {"careless missed targets", 5000, 4900, false, 0, 4000, 4500, false},
        {"careless close: half-way, at most 95 %", 5000, 4700, true, 0, 4000, 4750, false},
        {"careless level with the good player", 5000, 5000, true, 0, 4000, 4750, true},
        {"money target above 90 %: both sums above it", 5000, 3000, true, 4500, 4550, 4600, false},
        {"money target lifts two stars", 5000, 3000, true, 4200, 4250, 4500, false},
    };
    for (const Case& c : cases) {
        balance::StarGoals goals = balance::StarGoals::Fit(Ended(true, c.good), Ended(c.carelessMet, c.careless), c.moneyTarget);
        EXPECT_EQ(goals.twoStar, c.twoStar) << c.what;
        EXPECT_EQ(goals.threeStar, c.threeStar) << c.what;
        EXPECT_EQ(goals.carelessReachesThree, c.carelessThree) << c.what;
        EXPECT_LT(goals.twoStar, goals.threeStar) << c.what;
    }
}

}  // namespace
