/*
 * Copies a text while replacing numbered places in a single pass, so a "{1}" inside an argument is
 * not filled in turn.
 */
#include "loc/LocFormat.h"

#include <cctype>

namespace doorsworth {

std::string FormatLoc(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    std::size_t at = 0;
    while (at < format.size()) {
        const char c = format[at];
        if (c == '{') {
            const std::size_t close = format.find('}', at + 1);
            // Allows one to three digits, which keeps the index small: "{999}" is looked up,
            // "{1000}" is copied.
            if (close != std::string_view::npos && close > at + 1 && close - at <= 4) {
                std::size_t index = 0;
                bool digits = true;
                for (std::size_t i = at + 1; i < close; ++i) {
                    const auto d = static_cast<unsigned char>(format[i]);
                    digits = digits && std::isdigit(d) != 0;
                    index = index * 10 + static_cast<std::size_t>(d - '0');
                }
                if (digits && index < args.size()) {
                    out += args[index];
                    at = close + 1;
                    continue;
                }
            }
        }
        // Only this character is copied, so "{{0}}" with "x" gives "{x}".
        out += c;
        ++at;
    }
    return out;
}

} // namespace doorsworth
