/*
 * Checks, repairs and upper-cases UTF-8 by walking the bytes one sequence at a time. ValidSequence
 * judges the bytes at a position, and the public methods step on by the length it returns or, on
 * failure, by the length of the invalid part. Sanitize replaces such a part, ToUpper copies it
 * unchanged and IsValid stops at the first one.
 */
#include "core/Utf8.h"

#include <cstddef>

namespace doorsworth {

namespace {
constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

// Length of the valid sequence starting at `at`, or 0; when 0, `invalid` is the length of the
// maximal subpart to replace (at least 1), as Unicode recommends and common decoders do.
std::size_t ValidSequence(std::string_view bytes, std::size_t at, std::size_t& invalid) {
    // Plain char may be signed, and a negative byte would pass the ASCII test below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    invalid = 1;
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Leads C0 and C1 could only spell ASCII in two bytes, so they are refused, as are stray
    // continuation bytes and leads above F4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte carries the remaining limits: after E0 it rules out overlong forms,
        // after ED the surrogates U+D800 to U+DFFF.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // Keeps four-byte sequences within U+10000 to U+10FFFF.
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
        // The bytes accepted so far form one invalid part. For E2 82 41 the loop fails at 41 with
        // invalid at 2, so the caller skips two bytes and reads 41 afresh as "A".
        invalid = i + 1;
    }
    return length;
}
// The capital of one code point, or the code point itself.
char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') {
        return c - 0x20;
    }
    if (c < 0xB5) {
        return c;
    }
    if (c == 0xB5) {
        return 0x39C; // micro sign
    }
    // F7 is the division sign, which sits among the letters. The sharp s, DF, lies outside the
    // range and stays as it is, since its capital form "SS" is not one code point.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 0x20;
    }
    if (c == 0xFF) {
        return 0x178;
    }
    // Must come before the pair rule below, which would turn this dotless i into U+0130.
    if (c == 0x131) {
        return U'I';
    }
    if (c == 0x17F) {
        return U'S';
    }
    // Latin Extended-A: pairs of capital then small letter, with the pairs shifted by one
    // between U+0139 and U+0148 and from U+0179 on.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        // Small letters are odd here: U+0101 gives U+0100.
        return (c & 1) != 0 ? c - 1 : c;
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        // Small letters are even here: U+013A gives U+0139.
        return (c & 1) == 0 ? c - 1 : c;
    }
    // Greek.
    if (c == 0x3AC) {
        return 0x386;
    }
    if (c >= 0x3AD && c <= 0x3AF) {
        return c - 0x25;
    }
    // Taken before the general shift, which would give the unassigned U+03A2.
    if (c == 0x3C2) {
        return 0x3A3; // final sigma
    }
    if (c >= 0x3B1 && c <= 0x3CB) {
        return c - 0x20;
    }
    if (c == 0x3CC) {
        return 0x38C;
    }
    if (c == 0x3CD || c == 0x3CE) {
        return c - 0x3F;
    }
    // Cyrillic.
    if (c >= 0x430 && c <= 0x44F) {
        return c - 0x20;
    }
    if (c >= 0x450 && c <= 0x45F) {
        return c - 0x50;
    }
    // Fullwidth Latin letters.
    if (c >= 0xFF41 && c <= 0xFF5A) {
        return c - 0x20;
    }
    return c;
}

// Expects one whole sequence that ValidSequence accepted; the size alone picks the layout. E2 82
// AC gives 2, 2 and 2C after masking, which join to U+20AC.
char32_t Decode(std::string_view sequence) {
    // The mask undoes the sign extension of a negative char.
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(sequence[i]) & 0xFF; };
    switch (sequence.size()) {
    case 1:
        return byte(0);
    case 2:
        return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    case 3:
        return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    default:
        return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
               (byte(3) & 0x3F);
    }
}

// Picks the shortest form by size, so what it appends passes ValidSequence for any code point
// Decode gives from valid input.
void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
} // namespace

std::string Utf8::ToUpper(std::string_view text) {
    std::string upper;
    // Enough for the whole result: no mapping in UpperOf needs more bytes than its source, and
    // some need fewer, such as U+017F to "S".
    upper.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t invalid = 0;
        const std::size_t length = ValidSequence(text, at, invalid);
        if (length == 0) {
            upper.append(text.substr(at, invalid));
            at += invalid;
            continue;
        }
        Encode(UpperOf(Decode(text.substr(at, length))), upper);
        at += length;
    }
    return upper;
}

std::string Utf8::Sanitize(std::string_view bytes) {
    if (IsValid(bytes)) {
        return std::string(bytes);
    }
    std::string text;
    // A replaced single byte grows to three, so the spare bytes cover four of these; beyond that
    // the string grows by itself.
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
        // Spares ASCII bytes the call to ValidSequence.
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
