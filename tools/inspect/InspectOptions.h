#pragma once

#include "InspectMode.h"

#include "model/RoomResourceCounts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace doorsworth::inspect {

struct InspectParseResult;

// The command line of doorsworth-inspect.
struct InspectOptions {
    static constexpr int DEFAULT_ENDLESS_ROOMS = 50;
    static constexpr int MAX_ENDLESS_ROOMS = 1000000;
    static constexpr int MAX_RESOURCE_COUNT = 10000;

    bool help = false;
    std::optional<int> seed;
    InspectMode mode = InspectMode::Campaign;
    // Rooms of the endless level to print; only for the infinite and challenge modes.
    int rooms = DEFAULT_ENDLESS_ROOMS;
    RoomResourceCounts counts;

    // The options, or the reason the arguments (without the program name) make none.
    static InspectParseResult Parse(const std::vector<std::string_view>& args);

    static const char* Usage();
};

struct InspectParseResult {
    std::optional<InspectOptions> options;
    std::string error;
};

} // namespace doorsworth::inspect
