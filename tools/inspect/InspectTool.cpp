/*
 * Turns a command line into one JSON text on the output stream and an exit code. Run parses the
 * arguments, answers a help request, then gathers the game info from a seed or a save folder, the
 * room resource counts and, in campaign mode, the boss table. Counts or bosses that cannot be read
 * do not stop it: defaults stand in or the bosses are left out. Bad arguments or an unusable save
 * end it with EXIT_BAD_ARGUMENTS. The JSON is built whole before any of it is written, so those
 * errors leave `out` untouched.
 */
#include "InspectTool.h"

#include "InspectOptions.h"
#include "MansionJson.h"
#include "RoomResourcesFile.h"
#include "SaveFolderReader.h"

#include "core/Constants.h"
#include "model/GameInfo.h"
#include "model/GameProgression.h"

#include "engine/platform/Log.h"
#include "engine/resources/AssetsFolder.h"

#include <ostream>

namespace doorsworth::inspect {

namespace {
// A fresh game of the seed on the command line.
GameInfo GameInfoOfSeed(const InspectOptions& options) {
    // The seed is dereferenced unchecked here and below. Run calls this only when ReadsSaves() is
    // false, and relies on the parser to have required a seed in that case.
    if (options.mode == InspectMode::Campaign) {
        return GameInfo(*options.seed, GameProgression::GetStandardRoomsConfig(), 0, 0,
                        Constants::FIRST_LEVEL_ID);
    }
    return GameInfo(*options.seed, GameProgression::GetInfiniteModeRoomsConfig(),
                    Constants::FIRST_LEVEL_ID, 0, Constants::FIRST_LEVEL_ID);
}

// The boss table of the game's assets; none when it cannot be read, and the floors are written
// without their bosses. An assets folder without the table says nothing; a damaged one warns.
std::optional<BossFights> BossesFor(const InspectOptions& options,
                                    const std::filesystem::path& executable) {
    const std::filesystem::path assets =
        options.assets ? *options.assets : engine::FindAssetsFolder(executable);
    std::string error;
    auto bosses = BossFights::Read(assets, error);
    if (!bosses && !error.empty()) {
        engine::Log::Warning("doorsworth-inspect: cannot read the boss table (" + error +
                             "); the floors go without their bosses");
    }
    return bosses;
}

// The counts of the game's room resources with the command line's over them; the defaults
// stand in for a file that cannot be read.
RoomResourceCounts CountsFor(const InspectOptions& options,
                             const std::filesystem::path& executable) {
    const std::filesystem::path assets =
        options.assets ? *options.assets : engine::FindAssetsFolder(executable);
    RoomCountsReadResult read = RoomResourcesFile::ReadCounts(RoomResourcesFile::ScenePath(assets));
    if (!read.counts) {
        const RoomResourceCounts defaults;
        engine::Log::Warning("doorsworth-inspect: cannot read the room resources (" + read.error +
                             "); using the default counts " + std::to_string(defaults.WrongDoors) +
                             ", " + std::to_string(defaults.CenterDecorations) + ", " +
                             std::to_string(defaults.WallColors));
        // Filling the result here is what makes the dereference below valid on both paths.
        read.counts = defaults;
    }
    // The command line is applied last, so its counts win over the file and the defaults alike.
    // The file is read even when all three are given, so its warning can still appear.
    return options.CountsOver(*read.counts);
}
} // namespace

int InspectTool::Run(const std::vector<std::string_view>& args,
                     const std::filesystem::path& executable, std::ostream& out,
                     std::ostream& err) {
    const InspectParseResult parsed = InspectOptions::Parse(args);
    if (!parsed.options) {
        err << "doorsworth-inspect: " << parsed.error << "\n\n" << InspectOptions::Usage();
        return EXIT_BAD_ARGUMENTS;
    }
    const InspectOptions& options = *parsed.options;
    if (options.help) {
        out << InspectOptions::Usage();
        return out.good() ? EXIT_OK : EXIT_OUTPUT_FAILED;
    }

    std::string json;
    // Only the campaign branch of the JSON uses bosses, so the other modes never touch the table.
    // `fights` points into this optional, which must therefore live until the JSON is written.
    const auto bosses =
        options.mode == InspectMode::Campaign ? BossesFor(options, executable) : std::nullopt;
    const BossFights* fights = bosses ? &*bosses : nullptr;
    if (options.ReadsSaves()) {
        const std::filesystem::path folder =
            options.saves ? *options.saves : SaveFolderReader::PlayerFolder();
        // Without a profile, ReadsSaves() can only be true because `saves` is set, and that means
        // the stored infinite run.
        const SaveReadResult read = options.profile
                                        ? SaveFolderReader::ReadProfile(folder, *options.profile)
                                        : SaveFolderReader::ReadInfiniteRun(folder);
        if (!read.game) {
            err << "doorsworth-inspect: " << read.error << "\n";
            return EXIT_BAD_ARGUMENTS;
        }
        json = MansionJson::Write(*read.game, options.mode, CountsFor(options, executable),
                                  options.rooms, fights);
    } else {
        json = MansionJson::Write(GameInfoOfSeed(options), options.mode,
                                  CountsFor(options, executable), options.rooms, fights);
    }
    out << json;
    // Flushing first lets a failed write show in the stream state. Without it, text still in the
    // buffer when the disk is full could be lost after EXIT_OK was returned.
    out.flush();
    return out.good() ? EXIT_OK : EXIT_OUTPUT_FAILED;
}

} // namespace doorsworth::inspect
