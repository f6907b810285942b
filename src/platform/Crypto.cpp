/*
 * Turns bytes into text forms and draws random numbers through OpenSSL, holding no state between
 * calls. A failed digest or random read is thrown, so callers never receive a partial result.
 * RandomText picks each character through RandomBelow, so it shares that method's even spread, and
 * an empty alphabet throws as soon as one character is wanted.
 */
#include "platform/Crypto.hpp"

#include <array>
#include <limits>
#include <stdexcept>
#include <vector>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace platform {

std::string Crypto::Base64(std::string_view bytes) {
    // Each started group of three bytes becomes four characters, and EVP_EncodeBlock adds a
    // terminating zero: 4 bytes need 8 characters, so 9 slots. The count it returns leaves the
    // zero out.
    std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
    const int written = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(written));
}

std::string Crypto::Md5Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("OpenSSL cannot compute an MD5 digest");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0f];
    }
    return hex;
}

std::uint64_t Crypto::RandomBelow(std::uint64_t bound) {
    if (bound == 0) throw std::invalid_argument("a random draw needs a bound above zero");
    // Draws at or past the last whole multiple of bound are drawn again, so no value is favoured.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % bound;
    while (true) {
        std::uint64_t draw = 0;
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&draw), sizeof draw) != 1) {
            throw std::runtime_error("the system's random source gave no bytes");
        }
        // With bound 10 the limit ends in 610 and the largest draw in 615, so six draws are
        // refused; kept, they would favour remainders 0 to 5.
        if (draw < limit) return draw % bound;
    }
}

std::string Crypto::RandomText(std::string_view alphabet, std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += alphabet[RandomBelow(alphabet.size())];
    return text;
}

std::string Crypto::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // A signed char from 0x80 up would be negative and index before kHex. As unsigned bytes,
        // 0xC3 0xA9 become "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                                byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0f];
        }
    }
    return out;
}

}  // namespace platform
