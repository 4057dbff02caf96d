// The low-level digest is marked deprecated in OpenSSL 3 in favour of EVP, whose provider tables
// are what this class avoids; it is the same code and stays in the library.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "core/Md5.h"

#include <openssl/md5.h>

namespace doorsworth {

namespace {
MD5_CTX& Context(std::array<unsigned char, 128>& storage) {
    static_assert(sizeof(MD5_CTX) <= 128, "MD5_CTX fits its storage");
    return *reinterpret_cast<MD5_CTX*>(storage.data());
}
} // namespace

Md5::Md5() {
    MD5_Init(&Context(context_));
}

void Md5::Update(std::string_view bytes) {
    MD5_Update(&Context(context_), bytes.data(), bytes.size());
}

std::array<std::uint8_t, 16> Md5::Finish() {
    std::array<std::uint8_t, 16> digest{};
    MD5_Final(digest.data(), &Context(context_));
    return digest;
}

} // namespace doorsworth
