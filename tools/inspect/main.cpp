#include "InspectOptions.h"
#include "MansionJson.h"

#include "core/Constants.h"
#include "model/GameInfo.h"

#include <iostream>
#include <string_view>
#include <vector>

using namespace doorsworth;
using namespace doorsworth::inspect;

namespace {
constexpr int EXIT_BAD_ARGUMENTS = 2;

// Where the inspected game info comes from: for now, a fresh game of the given seed.
GameInfo GameInfoFor(const InspectOptions& options) {
    if (options.mode == InspectMode::Campaign) {
        return GameInfo(*options.seed,
                        {Constants::LEVEL_1_NB_ROOMS, Constants::LEVEL_2_NB_ROOMS,
                         Constants::LEVEL_3_NB_ROOMS, Constants::LEVEL_4_NB_ROOMS,
                         Constants::LEVEL_5_NB_ROOMS},
                        0, 0, Constants::FIRST_LEVEL_ID);
    }
    return GameInfo(*options.seed, {1}, Constants::FIRST_LEVEL_ID, 0, Constants::FIRST_LEVEL_ID);
}
} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const InspectParseResult parsed = InspectOptions::Parse(args);
    if (!parsed.options) {
        std::cerr << "doorsworth-inspect: " << parsed.error << "\n"
                  << "Try 'doorsworth-inspect --help'.\n";
        return EXIT_BAD_ARGUMENTS;
    }
    const InspectOptions& options = *parsed.options;
    if (options.help) {
        std::cout << InspectOptions::Usage();
        return 0;
    }
    const GameInfo info = GameInfoFor(options);
    std::cout << MansionJson::Write(info, options.mode, options.counts, options.rooms);
    return std::cout.good() ? 0 : 1;
}
