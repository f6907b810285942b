/*
 * Small helpers for signing pay-center calls, numbering orders and showing amounts, plus readers
 * for answer fields whose type cannot be relied on. The readers return nullopt instead of throwing
 * for a missing key, a wrong kind or a value out of range. GetInt narrows what GetLong accepts,
 * and GetLong hands text values to FromText. Nothing here keeps state between calls.
 */
#include "online/LTools.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Crypto.hpp"
#include "platform/WallClock.hpp"

using platform::Crypto;

std::int64_t LTools::GetTimeStamp() { return static_cast<std::int64_t>(std::llround(platform::WallClock::NowSeconds())); }

// The sum is not a creation time: the random part can push it up to 2147483646 ms, almost 25 days,
// ahead of the clock, so later orders may get smaller numbers.
std::string LTools::GenOneOrderNum() {
    const auto milliseconds = static_cast<std::int64_t>(std::llround(platform::WallClock::NowSeconds() * 1000.0));
    const auto random = static_cast<std::int64_t>(Crypto::RandomBelow(2147483647ULL));
    return std::to_string(milliseconds + random);
}

std::string LTools::GetRandomString() { return Crypto::RandomText(kNonceAlphabet, 6); }

std::string LTools::GetMD5Hash(std::string_view text) { return Crypto::Md5Hex(text); }

std::string LTools::ShortestDecimal(double value) { return fmt::format("{}", value); }

// A suffix starts only at ten thousand of the plain unit or of the unit below: 9999 stays "9999",
// 10000 becomes "10.0K" and 9000000 is still "9000.0K". Negative values pass every test and are
// written in full.
std::string LTools::FormatNumber(double value) {
    if (value >= 10'000'000'000.0) return fmt::format("{:.1f}B", value / 1e9);
    if (value >= 10'000'000.0) return fmt::format("{:.1f}M", value / 1e6);
    if (value >= 10'000.0) return fmt::format("{:.1f}K", value / 1e3);
    return ShortestDecimal(value);
}

bool LTools::IsJson(const std::string& text) { return text.starts_with("{") && nlohmann::json::accept(text); }

namespace {
// Cuts at the first "." without rounding, so "12.9" gives 12 while the real number 12.9 gives 13
// in GetLong. Text after the point is not looked at; "" and ".5" leave nothing to parse and give
// nullopt.
std::optional<std::int64_t> FromText(const std::string& text) {
    const std::string whole = text.substr(0, text.find('.'));
    std::int64_t value = 0;
    const char* first = whole.data();
    const char* last = whole.data() + whole.size();
    // from_chars takes the "-" itself and refuses "+", spaces and values past 64 bits.
    auto [end, error] = std::from_chars(first, last, value);
    if (whole.empty() || error != std::errc() || end != last) return std::nullopt;
    return value;
}
}  // namespace

std::optional<std::int64_t> LTools::GetLong(const nlohmann::json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return std::nullopt;
    const auto& value = object[key];
    // Unsigned comes first because is_number_integer is also true for unsigned values, and one
    // above 2^63 - 1 would turn negative in the signed read below.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) {
        const double number = std::round(value.get<double>());
        // 2^63 itself is out of range; every double below it converts exactly.
        if (!(number > -9.2233720368547758e18 && number < 9.2233720368547758e18)) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_string()) return FromText(value.get<std::string>());
    return std::nullopt;
}

std::optional<int> LTools::GetInt(const nlohmann::json& object, const char* key) {
    const auto value = GetLong(object, key);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<std::string> LTools::GetString(const nlohmann::json& object, const char* key, std::size_t maxLength) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_string()) return std::nullopt;
    std::string text = object[key].get<std::string>();
    if (text.size() > maxLength) return std::nullopt;
    return text;
}
