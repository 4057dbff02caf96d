#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace doorsworth {

// The text forms of values in the save file, used both ways. A text that does not parse as the
// type asked for reads as 0 (false for bools).
class PrefsText {
public:
    static std::string FormatInt(std::int64_t value);
    // Up to 7 significant digits, scientific below 1E-04 and from 1E+07 on ("1E+07"), the
    // decimal separator of the current locale; "NaN", "Infinity", "-Infinity".
    static std::string FormatFloat(float value);
    static std::string FormatBool(bool value) { return value ? "True" : "False"; }

    // Blanks around the number and a leading "+" or "-" are accepted; out of range is 0.
    static int ParseInt(std::string_view text);
    static std::int64_t ParseLong(std::string_view text);
    // Accepts "." and "," as the decimal separator, so that a save written under another
    // locale reads back the same number.
    static float ParseFloat(std::string_view text);
    // "true" or "false" in any case, blanks around ignored.
    static bool ParseBool(std::string_view text);
};

} // namespace doorsworth
