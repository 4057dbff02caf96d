/*
 * Runs a DataChecker over one assets folder and turns its result into output and an exit status.
 * The folder comes from the single optional argument, or else from a lookup that starts at the
 * executable's path. The resource root and the component types are set up before the checker runs,
 * since it builds objects from the data. Problems go to stderr, notes and the closing count to
 * stdout.
 */
#include "DataChecker.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/resources/Resources.h"
#include "engine/setup/EngineComponents.h"
#include "startup/GameComponents.h"

#include <cstdio>
#include <string_view>

namespace {
// The text of packaging/man/doorsworth-check.1.
constexpr const char* USAGE =
    "Usage: doorsworth-check [ASSETS]\n"
    "\n"
    "Reads every data file under ASSETS/Resources (scenes, templates, animation clips and\n"
    "controllers, boss poses, audio mixers) the way the game reads it, and prints each\n"
    "problem on a line \"file:line: field 'Type.field': message\": an unknown type or field,\n"
    "an unresolved reference, a missing asset, or a name that resolves to nothing.\n"
    "ASSETS defaults to the game's own assets folder.\n"
    "\n"
    "  -h, --help   this text\n"
    "\n"
    "Exit status: 0 when every file is sound, 1 when any has a problem, 2 for bad\n"
    "arguments.\n";

int BadArguments(const char* message, std::string_view arg) {
    // The view's length is passed as the precision, so printing does not depend on a closing zero
    // byte.
    std::fprintf(stderr, "doorsworth-check: %s '%.*s'\n\n%s", message, static_cast<int>(arg.size()),
                 arg.data(), USAGE);
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    std::filesystem::path assets;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        if (arg.starts_with('-')) {
            return BadArguments("unknown option", arg);
        }
        // An empty path means that no folder has been given yet, so a second argument is caught
        // here.
        if (!assets.empty()) {
            return BadArguments("one assets folder only; also given", arg);
        }
        assets = arg;
    }
    if (assets.empty()) {
        assets = engine::FindAssetsFolder(engine::ExecutablePath());
    }
    engine::Resources::SetRoot(assets / "Resources");
    engine::RegisterEngineComponents();
    doorsworth::RegisterGameComponents();

    DataChecker checker(assets);
    bool ok = checker.CheckAll();
    // Notes are printed for information only; a run with notes and no problems still ends with
    // status 0.
    for (const std::string& note : checker.Notes()) {
        std::printf("note: %s\n", note.c_str());
    }
    for (const std::string& problem : checker.Problems()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
    }
    std::printf("%d data files checked, %zu problems\n", checker.FilesChecked(),
                checker.Problems().size());
    return ok ? 0 : 1;
}
