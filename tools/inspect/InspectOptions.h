#pragma once

#include "InspectMode.h"

#include "model/RoomResourceCounts.h"

#include <filesystem>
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
    // Exactly one source of the game info: a seed, a campaign profile, or (infinite mode with
    // `saves`) the stored infinite run.
    std::optional<int> seed;
    std::optional<int> profile;
    // The save folder to read; set alone with `profile` it stays empty here and the player's
    // folder is meant.
    std::optional<std::filesystem::path> saves;
    // The assets folder holding "Resources/"; empty means the one the game would find.
    std::optional<std::filesystem::path> assets;
    InspectMode mode = InspectMode::Campaign;
    // Rooms of the endless level to print; only for the infinite and challenge modes.
    int rooms = DEFAULT_ENDLESS_ROOMS;
    // Counts given on the command line; each replaces the one read from the room resources.
    std::optional<int> wrongDoors;
    std::optional<int> centerDecorations;
    std::optional<int> wallColors;

    // True when the game info comes from a save folder rather than a seed.
    bool ReadsSaves() const { return profile.has_value() || saves.has_value(); }
    // `base` with the counts given on the command line put over it.
    RoomResourceCounts CountsOver(RoomResourceCounts base) const;

    // The options, or the reason the arguments (without the program name) make none.
    static InspectParseResult Parse(const std::vector<std::string_view>& args);

    static const char* Usage();
};

struct InspectParseResult {
    std::optional<InspectOptions> options;
    std::string error;
};

} // namespace doorsworth::inspect
