/*
 * Computes an MD5 digest and returns it as sanitized text. Both entry points take a context from
 * NewMd5, feed it bytes and end in Finish, so equal bytes give equal text from memory or from a
 * file. The context frees itself, also when an exception passes through.
 */
#include "core/Checksum.h"

#include "core/Utf8.h"

#include <openssl/evp.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace doorsworth {

namespace {
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

DigestContext NewMd5() {
    DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return context;
}

std::string Finish(EVP_MD_CTX* context) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(context, digest, &size) != 1) {
        throw std::runtime_error("MD5 failed");
    }
    // The size is passed along because a digest may contain zero bytes. The text can exceed 16
    // bytes, as each U+FFFD takes three.
    return Utf8::Sanitize(std::string_view(reinterpret_cast<const char*>(digest), size));
}
} // namespace

std::string Checksum::OfBytes(std::string_view bytes) {
    DigestContext context = NewMd5();
    EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
    return Finish(context.get());
}

std::string Checksum::CheckMD5(const std::filesystem::path& filePath) {
    std::ifstream file(filePath, std::ios::binary);
    if (!file) {
        throw std::system_error(errno, std::generic_category(), "cannot open " + filePath.string());
    }
    DigestContext context = NewMd5();
    char buffer[16384];
    // The last, short read fails but still delivers bytes: 20000 bytes come as 16384, then 3616
    // through gcount().
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        EVP_DigestUpdate(context.get(), buffer, static_cast<std::size_t>(file.gcount()));
    }
    // End of file and a read error both end the loop; bad() tells them apart.
    if (file.bad()) {
        throw std::system_error(EIO, std::generic_category(), "cannot read " + filePath.string());
    }
    return Finish(context.get());
}

} // namespace doorsworth
