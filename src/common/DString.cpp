#include "common/DString.hpp"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/WallClock.hpp"

namespace {}  // namespace

std::string DString::ConvertString(std::int64_t value) { return ConvertToMoneyString(std::to_string(value)); }

std::string DString::ConvertToMoneyString(const std::string& digits) {
    // Every character counts, the minus sign too: the money labels have always shown -123 as "-,123".
    std::string text = digits;
    for (auto at = static_cast<std::ptrdiff_t>(text.size()) - 3; at > 0; at -= 3) {
        text.insert(static_cast<std::size_t>(at), 1, ',');
    }
    return text;
}

std::string DString::ConvertSecondsToMinute(float s) {
    // A countdown that went wrong upstream shows zero instead of an undefined conversion.
    if (!std::isfinite(s)) s = 0.0f;
    const auto minutes = static_cast<long long>(s / 60.0f);
    const auto seconds = static_cast<long long>(std::fmod(s, 60.0f));
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

int DString::GetTimeNow() {
    // The heart deadline is kept in 32 bits; past January 2038 the value stays at the largest one.
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    // nearbyint in the default rounding mode takes halves to the even neighbour.
    const double rounded = std::nearbyint(platform::WallClock::NowSeconds());
    return static_cast<int>(std::fmin(std::fmax(rounded, kMin), kMax));
}
