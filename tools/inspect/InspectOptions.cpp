#include "InspectOptions.h"

#include <charconv>
#include <cstdint>

namespace doorsworth::inspect {

namespace {
// The whole of `text` as an integer from min to max.
std::optional<int> ParseInt(std::string_view text, std::int64_t min, std::int64_t max) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < min || value > max) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

InspectParseResult Fail(std::string message) {
    return {std::nullopt, std::move(message)};
}
} // namespace

InspectParseResult InspectOptions::Parse(const std::vector<std::string_view>& args) {
    InspectOptions options;
    bool roomsGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return {options, {}};
        }
        const bool takesValue = arg == "--seed" || arg == "--mode" || arg == "--rooms" ||
                                arg == "--wrong-doors" || arg == "--decorations" ||
                                arg == "--wall-colors";
        if (!takesValue) {
            return Fail("unknown argument '" + std::string(arg) + "'");
        }
        if (i + 1 >= args.size()) {
            return Fail(std::string(arg) + " needs a value");
        }
        const std::string_view value = args[++i];
        const std::string shown = std::string(arg) + " '" + std::string(value) + "'";

        if (arg == "--seed") {
            options.seed = ParseInt(value, INT32_MIN, INT32_MAX);
            if (!options.seed) {
                return Fail(shown + ": the seed is a 32-bit signed integer");
            }
        } else if (arg == "--mode") {
            if (value == "campaign") {
                options.mode = InspectMode::Campaign;
            } else if (value == "infinite") {
                options.mode = InspectMode::Infinite;
            } else if (value == "challenge") {
                options.mode = InspectMode::Challenge;
            } else {
                return Fail(shown + ": the mode is campaign, infinite or challenge");
            }
        } else if (arg == "--rooms") {
            const auto rooms = ParseInt(value, 1, MAX_ENDLESS_ROOMS);
            if (!rooms) {
                return Fail(shown + ": rooms run from 1 to " + std::to_string(MAX_ENDLESS_ROOMS));
            }
            options.rooms = *rooms;
            roomsGiven = true;
        } else {
            const auto count = ParseInt(value, 1, MAX_RESOURCE_COUNT);
            if (!count) {
                return Fail(shown + ": a resource count runs from 1 to " +
                            std::to_string(MAX_RESOURCE_COUNT));
            }
            if (arg == "--wrong-doors") {
                options.counts.WrongDoors = *count;
            } else if (arg == "--decorations") {
                options.counts.CenterDecorations = *count;
            } else {
                options.counts.WallColors = *count;
            }
        }
    }
    if (!options.seed) {
        return Fail("--seed N is required");
    }
    if (roomsGiven && options.mode == InspectMode::Campaign) {
        return Fail("--rooms is for the infinite and challenge modes; campaign floors have "
                    "fixed rooms");
    }
    return {options, {}};
}

const char* InspectOptions::Usage() {
    return "Usage: doorsworth-inspect --seed N [--mode campaign|infinite|challenge] [--rooms N]\n"
           "                          [--wrong-doors N] [--decorations N] [--wall-colors N]\n"
           "\n"
           "Prints, as JSON, the mansion that a game seed builds: every room with its valid\n"
           "door, wrong-door figure, centre decoration, wall colour, layout and door plates.\n"
           "\n"
           "  --seed N          the game seed (a 32-bit signed integer); required\n"
           "  --mode M          campaign (default): the five floors and the super level;\n"
           "                    infinite or challenge: the endless level\n"
           "  --rooms N         rooms of the endless level to print (default 50)\n"
           "  --wrong-doors N   wrong-door figures in the room resources (default 10)\n"
           "  --decorations N   centre decorations in the room resources (default 10)\n"
           "  --wall-colors N   wall colours in the room resources (default 8)\n"
           "  --help            this text\n"
           "\n"
           "Exit status: 0 on success, 2 for bad arguments.\n";
}

} // namespace doorsworth::inspect
