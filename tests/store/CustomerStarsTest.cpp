// How many stars a customer gives by how long they waited in the queue, without booting the game:
// every customer starts with the same patience and loses one second of it per second waited.

#include <string>

#include <gtest/gtest.h>

#include "store/Customer.hpp"

namespace {

struct Wait {
    const char* name;
    float patienceAtStart;
    float waited;
    int stars;
};

class CustomerStars : public testing::TestWithParam<Wait> {};

TEST_P(CustomerStars, FallWithTheTimeWaited) {
    const Wait& wait = GetParam();
    EXPECT_EQ(Customer::StarsFor(wait.patienceAtStart - wait.waited), wait.stars);
}

constexpr float kUsual = Customer::kPatience;
constexpr float kRadio = Customer::kPatienceRadio;

INSTANTIATE_TEST_SUITE_P(Waits, CustomerStars,
                         testing::Values(Wait{"ServedAtOnce", kUsual, 0, 5}, Wait{"EightSecondsStillFull", kUsual, 8, 5},
                                         Wait{"JustOverEightSecondsLosesOne", kUsual, 8.5f, 4}, Wait{"TwelveSeconds", kUsual, 12, 4},
                                         Wait{"SixteenSeconds", kUsual, 16, 3}, Wait{"TwentySeconds", kUsual, 20, 2},
                                         Wait{"JustBeforeLeaving", kUsual, 23.9f, 1}, Wait{"RadioKeepsFullStarsLonger", kRadio, 12, 5},
                                         Wait{"RadioStillLosesThemInTheEnd", kRadio, 28, 1}),
                         [](const testing::TestParamInfo<Wait>& row) { return std::string(row.param.name); });

}  // namespace
