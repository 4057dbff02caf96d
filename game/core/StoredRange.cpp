/*
 * Reads numbers from the preferences and lets through only those inside the caller's limits. Each
 * reader returns the default at once for a missing key; otherwise it fetches the value, tests it
 * and hands a failing one to Refused. The default itself is not tested against the limits.
 */
#include "core/StoredRange.h"

#include "core/Constants.h"

#include "engine/platform/Log.h"

#include <cmath>
#include <sstream>

namespace doorsworth {

namespace {

// Logs and returns the default, so that a reader can use it as the failing branch of its
// conditional. The stored value is left as it is, so a later read of the same key warns again.
template <class T>
T Refused(const std::string& key, T value, T defaultValue, const std::string& expected) {
    std::ostringstream line;
    line << "Prefs: the saved value " << value << " of \"" << key << "\" is out of its range ("
         << expected << "); read as " << defaultValue;
    engine::Log::Warning(line.str());
    return defaultValue;
}

template <class T>
std::string Between(T low, T high) {
    std::ostringstream text;
    text << low << " to " << high;
    return text.str();
}

} // namespace

int StoredRange::Int(Prefs& prefs, const std::string& key, int defaultValue, int low, int high) {
    if (!prefs.HasKey(key)) {
        return defaultValue;
    }
    const int value = prefs.GetInt(key, defaultValue);
    // Both limits are included: with 0 to 5, a stored 5 is kept and a 6 gives the default.
    return value >= low && value <= high ? value
                                         : Refused(key, value, defaultValue, Between(low, high));
}

std::int64_t StoredRange::Long(Prefs& prefs, const std::string& key, std::int64_t defaultValue,
                               std::int64_t low, std::int64_t high) {
    if (!prefs.HasKey(key)) {
        return defaultValue;
    }
    const std::int64_t value = prefs.GetLong(key, defaultValue);
    return value >= low && value <= high ? value
                                         : Refused(key, value, defaultValue, Between(low, high));
}

float StoredRange::Float(Prefs& prefs, const std::string& key, float defaultValue, float low,
                         float high) {
    if (!prefs.HasKey(key)) {
        return defaultValue;
    }
    const float value = prefs.GetFloat(key, defaultValue);
    // The finite test also refuses an infinity that a caller's infinite limit would let through.
    return std::isfinite(value) && value >= low && value <= high
               ? value
               : Refused(key, value, defaultValue, Between(low, high));
}

bool StoredRange::IsLevelId(int id) {
    return (id >= Constants::TUTORIAL_LEVEL_ID && id <= Constants::NB_LEVELS) ||
           id == Constants::SUPER_LEVEL_ID;
}

int StoredRange::LevelId(Prefs& prefs, const std::string& key, int defaultValue) {
    if (!prefs.HasKey(key)) {
        return defaultValue;
    }
    const int value = prefs.GetInt(key, defaultValue);
    // The range text is written by hand, so it must change together with the constants IsLevelId
    // uses.
    return IsLevelId(value) ? value
                            : Refused(key, value, defaultValue, std::string("0 to 5 or 99"));
}

} // namespace doorsworth
