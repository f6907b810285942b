#pragma once

#include <string>
#include <vector>

/// A list of flags stored as one text preference: Base64 of a type byte 2, the count as a 32-bit
/// little-endian integer, then the flags, eight to a byte, least significant bit first.
class BoolArrayPref final {
public:
    static std::string Encode(const std::vector<bool>& flags);
    /// The flags of a stored text; a damaged text is logged under the key and reads as no flags.
    static std::vector<bool> Decode(const std::string& text, const std::string& key);

    /// The flags stored under key (none when the key is absent or its text is damaged).
    static std::vector<bool> Get(const std::string& key);
    static void Set(const std::string& key, const std::vector<bool>& flags);
};
