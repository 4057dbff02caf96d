#pragma once

#include "core/Prefs.h"

#include <cstdint>
#include <string>

namespace doorsworth {

// Numbers read back from the save are only trusted within the range the game writes them in.
// A save edited by hand or damaged on disk may hold anything; a value outside its range is
// logged (naming the key) and read as the caller's default, so later arithmetic on it stays
// within bounds. A missing key gives the default without a log line.
class StoredRange {
public:
    static int Int(Prefs& prefs, const std::string& key, int defaultValue, int low, int high);
    static std::int64_t Long(Prefs& prefs, const std::string& key, std::int64_t defaultValue,
                             std::int64_t low, std::int64_t high);
    // A finite float within [low, high]; NaN and infinities are out of range.
    static float Float(Prefs& prefs, const std::string& key, float defaultValue, float low,
                       float high);
    // A level id: 0 the tutorial, 1 to 5 a floor, 99 the super level.
    static int LevelId(Prefs& prefs, const std::string& key, int defaultValue);
    static bool IsLevelId(int id);
};

} // namespace doorsworth
