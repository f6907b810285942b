/*
 * Checks the text helpers for numbers and times with tables of inputs and expected results. The
 * cases sit at the edges: signs, leading zeros, dropped fractions, ties in rounding and the limits
 * of the integer types.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "common/DString.hpp"
#include "platform/WallClock.hpp"

namespace {

// The grouping counts characters, sign included: "-123" has four, so a comma follows the minus,
// while "-1234" splits into "-1" and "234".
TEST(DString, ConvertStringPutsACommaBeforeEveryThreeCharactersFromTheRight) {
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {12345678, "12,345,678"},
        {999, "999"},
        {1000, "1,000"},
        {100, "100"},
        {0, "0"},
        {-123, "-,123"},
        {-1234, "-1,234"},
        {1000000, "1,000,000"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(DString::ConvertString(value), expected) << value;
}

// The text is grouped as it stands, so leading zeros stay: "0012345" becomes "0,012,345".
TEST(DString, ConvertToMoneyStringSeparatesAGivenText) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""}, {"7", "7"}, {"123", "123"}, {"1234", "1,234"}, {"123456", "123,456"}, {"0012345", "0,012,345"},
    };
    for (const auto& [digits, expected] : cases) EXPECT_EQ(DString::ConvertToMoneyString(digits), expected) << digits;
}

// Fractions are cut, not rounded: 59.99 stays "00:59". Minutes do not roll into hours, so 6000 s
// gives "100:00".
TEST(DString, ConvertSecondsToMinuteShowsTwoDigitMinutesAndSeconds) {
    const std::vector<std::pair<float, std::string>> cases = {
        {65.0f, "01:05"}, {600.0f, "10:00"}, {6000.0f, "100:00"}, {0.0f, "00:00"},
        {9.9f, "00:09"},  {59.99f, "00:59"}, {3599.0f, "59:59"},  {599.5f, "09:59"},
    };
    for (const auto& [seconds, expected] : cases) EXPECT_EQ(DString::ConvertSecondsToMinute(seconds), expected) << seconds;
}

// A tie goes to the even neighbour: 1000.5 gives 1000 but 1001.5 gives 1002. A time past the int
// range stops at its maximum.
TEST(DString, GetTimeNowRoundsTheWallClockHalfToEven) {
    const std::vector<std::pair<double, int>> cases = {
        {1000.0, 1000}, {1000.4, 1000},
        {1000.5, 1000}, {1001.5, 1002},
        {1000.6, 1001}, {1'766'000'000.5, 1'766'000'000},
        {0.0, 0},       {4'000'000'000.0, std::numeric_limits<int>::max()},  // the 32-bit limit of January 2038
    };
    for (const auto& [now, expected] : cases) {
        platform::WallClock::SetFixed(now);
        EXPECT_EQ(DString::GetTimeNow(), expected) << now;
    }
    // The fixed time is shared by the process, so the system clock must be put back for later
    // tests.
    platform::WallClock::UseSystem();
}

}  // namespace
