#include "screens/StatsText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace doorsworth::stats_text {

namespace {

bool UsesDecimalComma(Language language) {
    switch (language) {
    case Language::French:
    case Language::German:
    case Language::Italian:
    case Language::Spanish:
        return true;
    default:
        return false;
    }
}

// Halves go to the even neighbour, whatever the floating-point rounding mode is.
double RoundHalfToEven(double value) {
    const double below = std::floor(value);
    const double rest = value - below;
    if (rest > 0.5) {
        return below + 1.0;
    }
    if (rest < 0.5) {
        return below;
    }
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

} // namespace

std::string MinutesSeconds(float seconds) {
    // Far beyond any real play time, well inside what the conversion below can hold.
    constexpr float MAX_SECONDS = 1.0e15f;
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        seconds = 0.0f;
    }
    seconds = std::min(seconds, MAX_SECONDS);
    const auto minutes = static_cast<long long>(seconds / 60.0f);
    const auto rest = static_cast<long long>(std::fmod(seconds, 60.0f));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", minutes, rest);
    return buffer;
}

std::string SuccessRate(std::int64_t correct, std::int64_t wrong, Language language) {
    if (correct <= 0) {
        return "0";
    }
    const double total =
        static_cast<double>(correct) + static_cast<double>(std::max<std::int64_t>(wrong, 0));
    const double perMille = RoundHalfToEven(static_cast<double>(correct) * 1000.0 / total);
    const double percent = perMille / 10.0;
    // The shortest text that reads back as the same number: "66.7", "50", "6.2".
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, percent);
    std::string text(buffer, result.ptr);
    if (UsesDecimalComma(language)) {
        for (char& c : text) {
            if (c == '.') {
                c = ',';
            }
        }
    }
    return text;
}

} // namespace doorsworth::stats_text
