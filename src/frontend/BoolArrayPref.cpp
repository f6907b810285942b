/*
 * Keeps a list of flags under one preference key as Base64 text. Set goes through Encode and Get
 * through Decode; between them lie a tag byte, a four-byte count with the lowest byte first, and
 * the flags packed eight to a byte. Text that cannot be decoded is logged and gives an empty list.
 */
#include "frontend/BoolArrayPref.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Log.hpp"
#include "platform/Preferences.hpp"

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kBoolArrayTag = 2;

std::string ToBase64(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // One to three bytes are left for this group; missing ones count as zero bits and show as
        // '='. The single byte 2 becomes "Ag==".
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t chunk = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1) chunk |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) chunk |= bytes[i + 2];
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += n > 1 ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += n > 2 ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

// Standard alphabet with padding; anything else is not ours.
std::optional<std::vector<std::uint8_t>> FromBase64(const std::string& text) {
    // Empty text passes here and yields no bytes, which Decode then refuses as too short.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t chunk = 0;
        int padding = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            std::uint32_t value = 0;
            // Padding counts only in the last two places of the final group; a letter after it, as
            // in "Ag=A", is refused.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++padding;
            } else if (padding > 0) {
                return std::nullopt;
            } else {
                // The length 64 keeps the array's closing null character out of the search.
                const char* at = std::char_traits<char>::find(kAlphabet, 64, c);
                if (!at) return std::nullopt;
                value = static_cast<std::uint32_t>(at - kAlphabet);
            }
            // Padding shifts in six zero bits, so the real bytes sit at the same places in every
            // group.
            chunk = (chunk << 6) | value;
        }
        bytes.push_back(static_cast<std::uint8_t>(chunk >> 16));
        if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(chunk >> 8));
        if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(chunk));
    }
    return bytes;
}
}  // namespace

std::string BoolArrayPref::Encode(const std::vector<bool>& flags) {
    const auto count = static_cast<std::uint32_t>(flags.size());
    std::vector<std::uint8_t> bytes{kBoolArrayTag};
    // The count must be stored because the last byte may be partly used: 3 flags and 8 flags both
    // fill one byte.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(count >> shift));
    // Rounds up to whole bytes: 9 flags need 2, so 7 with the header. Flag 9 is then bit 1 of byte
    // 6.
    bytes.resize(5 + (flags.size() + 7) / 8, 0);
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i]) bytes[5 + i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
    return ToBase64(bytes);
}

std::vector<bool> BoolArrayPref::Decode(const std::string& text, const std::string& key) {
    auto bytes = FromBase64(text);
    // Five bytes are the header alone, which is a valid empty list.
    if (!bytes || bytes->size() < 5) {
        platform::Log::Error("Corrupt preference file for {}", key);
        return {};
    }
    if ((*bytes)[0] != kBoolArrayTag) {
        platform::Log::Error("{} is not a boolean array", key);
        return {};
    }
    std::uint32_t count = 0;
    for (int i = 0; i < 4; ++i) count |= static_cast<std::uint32_t>((*bytes)[static_cast<std::size_t>(1 + i)]) << (8 * i);
    const std::size_t stored = (bytes->size() - 5) * 8;
    if (count > stored) {
        // A cut text keeps the flags it still holds.
        platform::Log::Error("Corrupt preference file for {}: {} flags announced, {} stored", key, count, stored);
        // Lowering the count also keeps the loop below inside the bytes: 7 bytes hold at most 16
        // flags, so a count of 20 becomes 16.
        count = static_cast<std::uint32_t>(stored);
    }
    std::vector<bool> flags(count);
    for (std::size_t i = 0; i < count; ++i) flags[i] = ((*bytes)[5 + i / 8] >> (i % 8)) & 1;
    return flags;
}

std::vector<bool> BoolArrayPref::Get(const std::string& key) {
    // A key never saved gives an empty list without an error in the log.
    if (!platform::Preferences::HasKey(key)) return {};
    return Decode(platform::Preferences::GetString(key, ""), key);
}

void BoolArrayPref::Set(const std::string& key, const std::vector<bool>& flags) { platform::Preferences::SetString(key, Encode(flags)); }
