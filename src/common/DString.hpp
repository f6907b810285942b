#pragma once

#include <cstdint>
#include <string>

/// Number and time texts shared by every screen: money with thousands separators, minute
/// countdowns and the current time in whole seconds.
class DString final {
public:
    /// The decimal text of value with "," before every group of three characters from the right.
    static std::string ConvertString(std::int64_t value);
    /// The same separators inserted into a text that already holds the digits.
    static std::string ConvertToMoneyString(const std::string& digits);
    /// Minutes and seconds of s, each at least two digits, joined by ":" (65 gives "01:05").
    static std::string ConvertSecondsToMinute(float s);
    /// Seconds since 1970-01-01 UTC from the game's wall clock, rounded half to even.
    static int GetTimeNow();
};
