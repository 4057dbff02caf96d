#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace doorsworth {

// MD5 (RFC 1321), fed in pieces. The save pair's checksum is an MD5 digest; computed here
// rather than through a crypto library, whose set-up alone costs the game two megabytes.
// It guards against damage, not against anyone: MD5 is no protection from a forger.
class Md5 {
public:
    void Update(std::string_view bytes);
    // The digest of everything fed so far; the object is spent afterwards.
    std::array<std::uint8_t, 16> Finish();

private:
    void Block(const std::uint8_t* block);

    std::uint32_t state_[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::uint64_t length_ = 0; // bytes fed
    std::uint8_t buffer_[64] = {};
};

} // namespace doorsworth
