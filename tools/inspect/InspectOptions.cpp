/*
 * Turns the argument list into an InspectOptions or a message saying what is wrong with it. Parse
 * checks each value by itself as it reads it, and passes the finished set to Conflict, which
 * judges the combinations. Because that happens after the loop, the order of the options makes no
 * difference to it. The first fault found ends the parse, and the result then holds a message and
 * no options. CountsOver later lays the counts given by option over those from elsewhere.
 */
#include "InspectOptions.h"

#include "core/Constants.h"

#include <charconv>
#include <cstdint>

namespace doorsworth::inspect {

namespace {
// The whole of `text` as an integer from min to max.
std::optional<int> ParseInt(std::string_view text, std::int64_t min, std::int64_t max) {
    // Read as 64 bits so that the range test comes before the narrowing: 2147483648 fits here and
    // is refused against INT32_MAX instead of wrapping. Longer numbers that overflow even this
    // come back as an error code.
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Comparing with `end` refuses trailing text such as "12a". from_chars also takes no leading
    // space or plus sign, so " 5" and "+5" fail.
    if (ec != std::errc() || ptr != end || value < min || value > max) {
        return std::nullopt;
    }
    // The cast loses nothing as long as callers pass bounds that fit an int.
    return static_cast<int>(value);
}

InspectParseResult Fail(std::string message) {
    return {std::nullopt, std::move(message)};
}

bool TakesValue(std::string_view arg) {
    // This list also decides which options exist, since Parse calls anything outside it unknown. A
    // new option with a value needs an entry here and its own branch in Parse, ahead of the last
    // `else`, which would otherwise read it as a resource count.
    for (const char* name : {"--seed", "--mode", "--rooms", "--wrong-doors", "--decorations",
                             "--wall-colors", "--profile", "--saves", "--assets"}) {
        if (arg == name) {
            return true;
        }
    }
    return false;
}

// The combinations that name no single game info, or options that do not apply to it.
std::string Conflict(const InspectOptions& options, bool roomsGiven) {
    // Two sources for the same game are refused rather than ranked, so neither silently wins.
    if (options.seed && options.ReadsSaves()) {
        return options.profile ? "--seed and --profile both name the game; give one of them"
                               : "--seed and --saves both name the game; give one of them";
    }
    if (options.profile && options.mode != InspectMode::Campaign) {
        return "--profile is a campaign profile; it does not go with --mode " +
               std::string(InspectModeName(options.mode));
    }
    // Tested before the missing seed, so that "--saves DIR" alone is told what goes with --saves
    // and not merely that a seed is required.
    if (options.saves && !options.profile && options.mode != InspectMode::Infinite) {
        return options.mode == InspectMode::Challenge
                   ? "--saves: challenges are not saved; use --mode infinite or --profile N"
                   : "--saves needs --profile N (campaign) or --mode infinite";
    }
    if (!options.seed && !options.ReadsSaves()) {
        return "--seed N is required (or --profile N, or --mode infinite --saves DIR)";
    }
    // Depends on the flag and not on the number: "--rooms 50" is refused for a campaign although
    // 50 is also the default.
    if (roomsGiven && options.mode == InspectMode::Campaign) {
        return "--rooms is for the infinite and challenge modes; campaign floors have fixed rooms";
    }
    return {};
}
} // namespace

RoomResourceCounts InspectOptions::CountsOver(RoomResourceCounts base) const {
    // `base` is a copy, so the caller's counts stay as they were. With 10, 10 and 8 as the base
    // and only --wrong-doors 12 given, the result is 12, 10 and 8.
    base.WrongDoors = wrongDoors.value_or(base.WrongDoors);
    base.CenterDecorations = centerDecorations.value_or(base.CenterDecorations);
    base.WallColors = wallColors.value_or(base.WallColors);
    return base;
}

InspectParseResult InspectOptions::Parse(const std::vector<std::string_view>& args) {
    InspectOptions options;
    bool roomsGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Help ends the parse at once: later arguments are not read and Conflict is skipped,
            // so it works without a seed. A bad argument before it has already failed.
            options.help = true;
            return {options, {}};
        }
        if (!TakesValue(arg)) {
            return Fail(std::string(arg.starts_with('-') ? "unknown option" : "unknown argument") +
                        " '" + std::string(arg) + "'");
        }
        // Tested before the index moves on to the value.
        if (i + 1 >= args.size()) {
            return Fail(std::string(arg) + " needs a value");
        }
        // The next argument is the value whatever it looks like. That lets "--seed -5" through as
        // a negative seed, and makes "--seed --help" a bad seed instead of a call for help.
        const std::string_view value = args[++i];
        const std::string shown = std::string(arg) + " '" + std::string(value) + "'";

        if (arg == "--seed") {
            // A repeated option overwrites the earlier value, so the last one counts.
            options.seed = ParseInt(value, INT32_MIN, INT32_MAX);
            if (!options.seed) {
                return Fail(shown + ": the seed is a 32-bit signed integer");
            }
        } else if (arg == "--profile") {
            options.profile = ParseInt(value, 1, Constants::NB_PROFILES);
            if (!options.profile) {
                return Fail(shown + ": profiles run from 1 to " +
                            std::to_string(Constants::NB_PROFILES));
            }
        } else if (arg == "--saves" || arg == "--assets") {
            if (value.empty()) {
                return Fail(std::string(arg) + " needs a folder");
            }
            (arg == "--saves" ? options.saves : options.assets) = std::filesystem::path(value);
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
            // On failure the optional is empty, and the default number of rooms is left untouched.
            if (!rooms) {
                return Fail(shown + ": rooms run from 1 to " + std::to_string(MAX_ENDLESS_ROOMS));
            }
            options.rooms = *rooms;
            roomsGiven = true;
        } else {
            // Only the three count options reach this branch, as TakesValue has refused all
            // unknown ones. They share one range, and zero is not accepted.
            const auto count = ParseInt(value, 1, MAX_RESOURCE_COUNT);
            if (!count) {
                return Fail(shown + ": a resource count runs from 1 to " +
                            std::to_string(MAX_RESOURCE_COUNT));
            }
            if (arg == "--wrong-doors") {
                options.wrongDoors = count;
            } else if (arg == "--decorations") {
                options.centerDecorations = count;
            } else {
                options.wallColors = count;
            }
        }
    }
    if (std::string conflict = Conflict(options, roomsGiven); !conflict.empty()) {
        return Fail(std::move(conflict));
    }
    return {options, {}};
}

const char* InspectOptions::Usage() {
    // The numbers in this text are written out by hand, while the error messages in Parse build
    // theirs from the constants. A change to NB_PROFILES or to a default has to be repeated here.
    return "Usage: doorsworth-inspect --seed N [--mode campaign|infinite|challenge] [--rooms N]\n"
           "       doorsworth-inspect --profile N [--saves DIR]\n"
           "       doorsworth-inspect --mode infinite --saves DIR [--rooms N]\n"
           "       each with [--assets DIR] [--wrong-doors N] [--decorations N] "
           "[--wall-colors N]\n"
           "\n"
           "Prints, as JSON, the mansion that a game seed builds: every room with its valid\n"
           "door, wrong-door figure, centre decoration, wall colour, layout and door plates.\n"
           "The seed is given, or read from a save folder, which is never changed.\n"
           "\n"
           "  --seed N          the game seed (a 32-bit signed integer)\n"
           "  --profile N       read campaign profile N (1 to 10) from the save folder: its\n"
           "                    seed, and its progress under \"progress\"\n"
           "  --saves DIR       the save folder (the one holding prefs.sav and prefs.md5);\n"
           "                    the player's own when --profile comes without it. With\n"
           "                    --mode infinite, the stored infinite run is read\n"
           "  --mode M          campaign (default): the five floors, each with its \"boss\"\n"
           "                    (scene, steps and sequence), the \"tutorialBoss\" and the\n"
           "                    super level; infinite or challenge: the endless level\n"
           "  --rooms N         rooms of the endless level to print (default 50)\n"
           "  --assets DIR      the assets folder whose Resources/Scenes/Game.yaml gives the\n"
           "                    room resource counts and Resources/Bosses/BossResources.yaml\n"
           "                    the bosses (default: the game's own)\n"
           "  --wrong-doors N   wrong-door figures, in place of the count read\n"
           "  --decorations N   centre decorations, in place of the count read\n"
           "  --wall-colors N   wall colours, in place of the count read\n"
           "  -h, --help        this text\n"
           "\n"
           "When the room resources cannot be read, the counts are 10, 10 and 8.\n"
           "\n"
           "Exit status: 0 on success, 1 when the output cannot be written, 2 for bad\n"
           "arguments or a save folder that gives no game (no such profile, a missing or\n"
           "damaged save).\n";
}

} // namespace doorsworth::inspect
