/*
 * Computes MD5 checksums as text, from bytes in memory or from a file read in blocks, with Finish
 * giving both the same final form.
 */
#include "core/Checksum.h"

#include "core/Md5.h"
#include "core/Utf8.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace doorsworth {

namespace {
std::string Finish(Md5& md5) {
    const auto digest = md5.Finish();
    return Utf8::Sanitize(
        std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}
} // namespace

std::string Checksum::OfBytes(std::string_view bytes) {
    Md5 md5;
    md5.Update(bytes);
    return Finish(md5);
}

std::string Checksum::CheckMD5(const std::filesystem::path& filePath) {
    std::ifstream file(filePath, std::ios::binary);
    if (!file) {
        throw std::system_error(errno, std::generic_category(), "cannot open " + filePath.string());
    }
    Md5 md5;
    char buffer[16384];
    // The last short block makes read fail but still counts: 20000 bytes arrive as 16384, then
    // 3616. An empty file skips the loop.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        md5.Update(std::string_view(buffer, static_cast<std::size_t>(file.gcount())));
    }
    // End of file and a read error both end the loop; only bad() tells them apart.
    if (file.bad()) {
        throw std::system_error(EIO, std::generic_category(), "cannot read " + filePath.string());
    }
    return Finish(md5);
}

} // namespace doorsworth
