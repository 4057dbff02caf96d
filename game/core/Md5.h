#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace doorsworth {

// MD5 (RFC 1321), fed in pieces, by OpenSSL's digest itself rather than its provider layer: the
// providers' set-up alone costs the game two megabytes for sixteen bytes of checksum (and the
// digest is linked from the static library, see game/CMakeLists.txt). It guards
// the save pair against damage, not against anyone: MD5 is no protection from a forger.
class Md5 {
public:
    Md5();
    void Update(std::string_view bytes);
    // The digest of everything fed so far; the object is spent afterwards.
    std::array<std::uint8_t, 16> Finish();

private:
    // OpenSSL's MD5_CTX, kept opaque so that its header stays out of this one.
    alignas(8) std::array<unsigned char, 128> context_{};
};

} // namespace doorsworth
