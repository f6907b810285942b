#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// Small tools of the pay-center client: time stamps, order numbers, nonces, digests, number
/// texts and careful readers of answer fields.
class LTools final {
public:
    static constexpr std::string_view kNonceAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    /// Whole seconds since 1970-01-01 UTC (64-bit: no end in 2038).
    static std::int64_t GetTimeStamp();
    /// Milliseconds since 1970 plus a cryptographically random number below 2^31 - 1, in decimal.
    static std::string GenOneOrderNum();
    /// Six characters drawn uniformly from the 62 letters and digits.
    static std::string GetRandomString();
    static std::string GetMD5Hash(std::string_view text);
    /// 18000 is "18.0K", 12500000 "12.5M", 1208 "1208".
    static std::string FormatNumber(double value);
    /// The shortest decimal text of a number (5 is "5", 4.99 is "4.99").
    static std::string ShortestDecimal(double value);
    /// True for a text that starts with "{" and parses as JSON.
    static bool IsJson(const std::string& text);

    /// An answer field read as a whole number: an integer, a real rounded, a boolean, or a text of
    /// an optional "-" and digits up to the first "."; nullopt when absent, of another kind, or
    /// outside the range of the type.
    static std::optional<std::int64_t> GetLong(const nlohmann::json& object, const char* key);
    static std::optional<int> GetInt(const nlohmann::json& object, const char* key);
    /// An answer field that must be a text no longer than maxLength bytes.
    static std::optional<std::string> GetString(const nlohmann::json& object, const char* key, std::size_t maxLength);
};
