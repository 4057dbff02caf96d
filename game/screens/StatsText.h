#pragma once

#include "loc/Language.h"

#include <cstdint>
#include <string>

namespace doorsworth {

// How the statistics panel writes its values.
namespace stats_text {

// Total minutes and seconds, both cut and at least two digits: 3725.9 s gives "62:05", 6000 s
// gives "100:00". A negative or unreadable time (a damaged save) reads as 0.
std::string MinutesSeconds(float seconds);

// The share of correct doors in percent with at most one decimal: the per mille is rounded with
// halves to the even neighbour, so 1 of 16 gives 6.2 and 2 of 3 gives 66.7; whole numbers have
// no decimal ("50", "100"), and no correct door at all gives "0". The decimal mark follows the
// language the texts are shown in ("66,7" in German).
std::string SuccessRate(std::int64_t correct, std::int64_t wrong, Language language);

} // namespace stats_text

} // namespace doorsworth
