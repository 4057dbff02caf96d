/*
 * Converts numbers and bools to text and back. Integers go through to_chars and from_chars, which
 * ignore the locale; floats are written with the locale's decimal separator, so ParseFloat
 * normalises it before parsing. The number parsers trim blanks, then demand that the whole rest be
 * a number.
 */
#include "core/PrefsText.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace doorsworth {

namespace {
std::string_view Trim(std::string_view text) {
    // The blanks a number parse skips: space, tab, line breaks, vertical tab, form feed.
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    const std::size_t begin = text.find_first_not_of(BLANKS);
    // Nothing but blanks: the empty view makes the number parsers return 0.
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(BLANKS) - begin + 1);
}

template <typename T>
T ParseInteger(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so the plus is dropped here; without the check after
    // it, "+-5" would read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return 0;
        }
    }
    T value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow sets error, and unread characters leave end short: "12.5" stops at the point and
    // gives 0.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only, so the result does not depend on the locale.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

char DecimalSeparator() {
    const std::lconv* locale = std::localeconv();
    return locale != nullptr && locale->decimal_point != nullptr && locale->decimal_point[0] != 0
               ? locale->decimal_point[0]
               : '.';
}
} // namespace

std::string PrefsText::FormatInt(std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters. to_chars writes no terminator,
    // hence the end pointer.
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string PrefsText::FormatFloat(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // %G: 7 significant digits without trailing zeros, scientific when the exponent is below
    // -4 or at least 7, the exponent with a sign and at least two digits.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    std::string text = buffer;
    const char separator = DecimalSeparator();
    for (char& c : text) {
        if (c == '.' || c == ',') {
            c = separator;
        }
    }
    // Negative zero prints as "-0"; its sign is dropped here and does not come back on reading.
    if (text == "-0") {
        text = "0";
    }
    return text;
}

int PrefsText::ParseInt(std::string_view text) {
    return ParseInteger<int>(text);
}

std::int64_t PrefsText::ParseLong(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

float PrefsText::ParseFloat(std::string_view text) {
    text = Trim(text);
    if (text == "NaN") {
        return std::numeric_limits<float>::quiet_NaN();
    }
    bool negative = false;
    std::string_view unsigned_ = text;
    if (!unsigned_.empty() && (unsigned_.front() == '-' || unsigned_.front() == '+')) {
        negative = unsigned_.front() == '-';
        unsigned_.remove_prefix(1);
    }
    if (unsigned_ == "Infinity") {
        return negative ? -std::numeric_limits<float>::infinity()
                        : std::numeric_limits<float>::infinity();
    }
    // One sign is already off, so a second, as in "--5", is refused; from_chars would accept the
    // minus. The length cap keeps the copy inside buffer.
    if (unsigned_.empty() || unsigned_.size() > 64 || unsigned_.front() == '-' ||
        unsigned_.front() == '+') {
        return 0.0f;
    }
    char buffer[65];
    std::memcpy(buffer, unsigned_.data(), unsigned_.size());
    std::size_t separators = 0;
    // "1,5" becomes "1.5", while "1,234.5" has two separators and ends as 0. Refusing other
    // letters also keeps out "inf" and "nan", which from_chars would accept.
    for (std::size_t i = 0; i < unsigned_.size(); ++i) {
        if (buffer[i] == ',' || buffer[i] == '.') {
            buffer[i] = '.';
            ++separators;
        } else if (!(std::isdigit(static_cast<unsigned char>(buffer[i])) || buffer[i] == 'e' ||
                     buffer[i] == 'E' || buffer[i] == '+' || buffer[i] == '-')) {
            return 0.0f;
        }
    }
    if (separators > 1) {
        return 0.0f;
    }
    float value = 0.0f;
    auto [end, error] = std::from_chars(buffer, buffer + unsigned_.size(), value);
    // A number beyond the float range is an error too: "1E+40" gives 0, not infinity.
    if (error != std::errc() || end != buffer + unsigned_.size()) {
        return 0.0f;
    }
    return negative ? -value : value;
}

bool PrefsText::ParseBool(std::string_view text) {
    // Any other text is false, "1" included.
    return EqualsIgnoringCase(Trim(text), "true");
}

} // namespace doorsworth
