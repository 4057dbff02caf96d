/*
 * Reads the command line into one BakeRequest, sets up the engine and passes the request to
 * RunBake. The arguments are taken in a single pass from left to right, which ends at the first
 * bad one, before the resource root is set. That root and the component types are in place before
 * the bake starts. RunBake returns a problem text, empty on success: a problem goes to stderr with
 * status 1, the report to stdout with status 0.
 */
#include "BakeTool.h"

#include "engine/resources/AssetsFolder.h"
#include "engine/resources/Resources.h"
#include "engine/setup/EngineComponents.h"
#include "startup/GameComponents.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {
constexpr const char* USAGE =
    "Usage: doorsworth-bake SCENE [--step N] [--assets DIR] [--out FILE]\n"
    "\n"
    "Loads the boss scene SCENE (BossFight_Didoz_VS_Knight, ...) and writes its poses back to\n"
    "the pose file its BossView names. With --step N, the actors as the scene file places\n"
    "them (positions, sprites, sorting orders, MovingHold frames) become pose N; N one past\n"
    "the last pose adds one. Without it, every pose is shown and baked again, which writes\n"
    "the file in its normal form. --out writes to FILE instead.\n"
    "\n"
    "  --assets DIR  the assets folder (default: the game's own)\n"
    "  -h, --help    this text\n"
    "\n"
    "Exit status: 0 when the poses were written, 1 when they could not be, 2 for bad\n"
    "arguments.\n";

int BadArguments(const char* message, std::string_view arg) {
    // A string_view need not end in a zero byte, so its length goes along as the precision, which
    // printf takes as an int.
    std::fprintf(stderr, "doorsworth-bake: %s '%.*s'\n\n%s", message, static_cast<int>(arg.size()),
                 arg.data(), USAGE);
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    BakeRequest request;
    std::filesystem::path assets;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        // Tested once for the three options that take a value, so that each `argv[++i]` below
        // stays inside the array.
        const bool valued = arg == "--step" || arg == "--assets" || arg == "--out";
        if (valued && i + 1 >= argc) {
            return BadArguments("a value is missing after", arg);
        }
        if (arg == "--step") {
            const std::string_view value(argv[++i]);
            int step = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), step);
            // from_chars stops at the first character it cannot use: "3x" gives 3 with `end` short
            // of the text, and is refused here. "-1" parses whole and fails on its sign; an empty
            // value fails with an error code.
            if (error != std::errc() || end != value.data() + value.size() || step < 0) {
                return BadArguments("not a pose number", value);
            }
            request.step = step;
        } else if (arg == "--assets") {
            assets = argv[++i];
        } else if (arg == "--out") {
            request.output = argv[++i];
        } else if (arg.starts_with('-')) {
            return BadArguments("unknown option", arg);
        } else if (!request.scene.empty()) {
            return BadArguments("one scene only; also given", arg);
        } else {
            request.scene = arg;
        }
    }
    if (request.scene.empty()) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    // An empty path stands for "no --assets", and only then is the game's own folder looked up.
    if (assets.empty()) {
        assets = engine::FindAssetsFolder(engine::ExecutablePath());
    }
    engine::Resources::SetRoot(assets / "Resources");
    engine::RegisterEngineComponents();
    doorsworth::RegisterGameComponents();

    std::string report;
    const std::string problem = RunBake(request, report);
    if (!problem.empty()) {
        std::fprintf(stderr, "doorsworth-bake: %s\n", problem.c_str());
        return 1;
    }
    std::printf("%s\n", report.c_str());
    return 0;
}
