/*
 * Checks bytes for well-formed UTF-8 and replaces what is not. IsValid and Sanitize both walk the
 * bytes with ValidSequence, which gives either the length to step over or the number of bytes to
 * replace, at least one, so each walk moves forward.
 */
#include "core/Utf8.h"

#include <cstddef>

namespace doorsworth {

namespace {
constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

// Length of the valid sequence starting at `at`, or 0; when 0, `invalid` is the length of the
// maximal subpart to replace (at least 1), as Unicode recommends and common decoders do.
std::size_t ValidSequence(std::string_view bytes, std::size_t at, std::size_t& invalid) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    invalid = 1;
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only start overlong forms of ASCII, so two-byte leads begin at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Only the second byte has a narrower range: after E0 it shuts out overlong forms, after
        // ED the surrogates U+D800 to U+DFFF.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0 the limit shuts out overlong forms, after F4 code points above U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= bytes.size()) {
            return 0;
        }
        const unsigned char next = byte(at + i);
        const unsigned char min = i == 1 ? low : 0x80;
        const unsigned char max = i == 1 ? high : 0xBF;
        if (next < min || next > max) {
            return 0;
        }
        // The bytes accepted so far are replaced together: E2 82 41 fails at 41 with invalid at 2,
        // giving one U+FFFD, and 41 is then read afresh as "A".
        invalid = i + 1;
    }
    return length;
}
} // namespace

std::string Utf8::Sanitize(std::string_view bytes) {
    if (IsValid(bytes)) {
        return std::string(bytes);
    }
    std::string text;
    text.reserve(bytes.size() + 8);
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t invalid = 0;
        if (const std::size_t length = ValidSequence(bytes, at, invalid)) {
            text.append(bytes.substr(at, length));
            at += length;
        } else {
            text.append(REPLACEMENT);
            at += invalid;
        }
    }
    return text;
}

bool Utf8::IsValid(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        std::size_t invalid = 0;
        const std::size_t length = ValidSequence(bytes, at, invalid);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

} // namespace doorsworth
