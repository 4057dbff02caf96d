/*
 * Tests and splits what the message server sends, using functions that keep no state. Lines cuts
 * up the manifest, IsPlainPath judges each piece, IsShowableText judges a fetched body, and ForLog
 * prepares text to be quoted in a warning.
 */
#include "services/InGameMessageText.h"

#include "core/Utf8.h"

namespace doorsworth {

bool InGameMessageText::IsPlainPath(std::string_view line) {
    return !line.empty() && line.front() == '/' && line.size() <= MAX_PATH_LENGTH &&
           line.find("..") == std::string_view::npos &&
           line.find_first_of("?#") == std::string_view::npos;
}

bool InGameMessageText::IsShowableText(std::string_view body) {
    // Must come first: in valid UTF-8 the byte C2 only ever starts a character and is followed by
    // 80 to BF, so the loop needs to test just the upper bound of the next byte.
    if (!Utf8::IsValid(body)) {
        return false;
    }
    for (std::size_t at = 0; at < body.size(); ++at) {
        const auto byte = static_cast<unsigned char>(body[at]);
        if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F) {
            return false;
        }
        // U+0080 to U+009F, the second block of control characters, is C2 80 to C2 9F.
        if (byte == 0xC2 && at + 1 < body.size() &&
            static_cast<unsigned char>(body[at + 1]) <= 0x9F) {
            return false;
        }
    }
    return true;
}

// "/a\n\n/b" gives "/a" and "/b". A carriage return before a line feed stays part of its line.
std::vector<std::string> InGameMessageText::Lines(std::string_view manifest) {
    std::vector<std::string> lines;
    while (!manifest.empty()) {
        const std::size_t end = manifest.find('\n');
        const std::string_view line = manifest.substr(0, end);
        if (!line.empty()) {
            lines.emplace_back(line);
        }
        if (end == std::string_view::npos) {
            break;
        }
        manifest.remove_prefix(end + 1);
    }
    return lines;
}

std::string InGameMessageText::ForLog(std::string_view text) {
    static constexpr std::size_t MAX_BYTES = 80;
    std::string out;
    for (const char c : text.substr(0, MAX_BYTES)) {
        // char may be signed, and a byte from 0x80 up would then be negative and wrongly count as
        // below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        out += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    if (text.size() > MAX_BYTES) {
        out += "...";
    }
    return out;
}

} // namespace doorsworth
