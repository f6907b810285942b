#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// Encodings, digests and random draws from OpenSSL.
class Crypto final {
public:
    /// Standard Base64 with padding.
    static std::string Base64(std::string_view bytes);
    /// MD5 of the bytes, two lowercase hexadecimal digits per byte.
    static std::string Md5Hex(std::string_view bytes);
    /// A number drawn uniformly from 0 to bound - 1 from the cryptographic source (bound > 0).
    static std::uint64_t RandomBelow(std::uint64_t bound);
    /// `length` characters drawn uniformly and independently from `alphabet`.
    static std::string RandomText(std::string_view alphabet, std::size_t length);
    /// Percent-encoding of every byte outside RFC 3986's unreserved characters.
    static std::string PercentEncode(std::string_view text);
};

}  // namespace platform
