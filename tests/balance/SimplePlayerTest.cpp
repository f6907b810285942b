#include <string>

#include <gtest/gtest.h>

#include "balance/BotSession.hpp"
#include "balance/GoodPlayer.hpp"

namespace {

balance::PlayResult PlaySimply(int mission) {
    balance::BotSession session(COBBLEFIELD_ASSETS, 1);
    return balance::GoodPlayer(session.Driver(), balance::GoodPlayer::Simple()).Play(mission);
}

std::string Name(const ::testing::TestParamInfo<int>& instance) { return "Mission" + std::to_string(instance.param); }

// The rule-based player wins the early missions whose targets its rules cover: in 2 it must hire
// the first cashier (nobody stands at a counter), in 3 buy a grill for the roast chicken, in 5 a
// fruit press for the grape juice; it plants what the recipes are short of, keeps the queues full
// and takes the early finish as soon as it is offered.
class SimplePlayerWins : public ::testing::TestWithParam<int> {};

TEST_P(SimplePlayerWins, MeetsEveryTargetAndFinishesEarly) {
    balance::PlayResult result = PlaySimply(GetParam());
    ASSERT_TRUE(result.ended);
    EXPECT_TRUE(result.targetsMet) << "targets not met: " << result.unmet;
    EXPECT_TRUE(result.finishedEarly);
    EXPECT_GE(result.stars, 1);
}

INSTANTIATE_TEST_SUITE_P(Missions, SimplePlayerWins, ::testing::Values(2, 3, 5), Name);

// A mission that makes one of the town's tools necessary cannot be three-starred by a player who
// never uses it: grilled fish bought at the supermarket (22), the demand that market research
// shows (44), adverts for a sales target beyond the regular customers (57), the products the
// village names (63), cheese from the supermarket (93).
class SimplePlayerWithoutTheTown : public ::testing::TestWithParam<int> {};

TEST_P(SimplePlayerWithoutTheTown, MissesThreeStars) {
    balance::PlayResult result = PlaySimply(GetParam());
    ASSERT_TRUE(result.ended);
    EXPECT_LT(result.stars, 3) << "ended with " << result.money << " $";
}

INSTANTIATE_TEST_SUITE_P(Missions, SimplePlayerWithoutTheTown, ::testing::Values(22, 44, 57, 63, 93), Name);

}  // namespace
