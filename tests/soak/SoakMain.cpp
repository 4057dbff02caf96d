// doorsworth-soak [--frames N] [--seed S] [--expect-boss-level L]: the shipped game, headless,
// played by a seeded monkey for N frames (scripts/soak builds it under the sanitizers and runs
// it). The same seed plays the same run. Prints what it saw (scenes, panels, modes, boss
// fights, save checks, memory) and what it never reached; exits 1 when a save pair did not load
// after a scene change, the run ended early or, with --expect-boss-level, no boss fight of
// floor L or beyond began; 2 on a bad argument. SIGINT or SIGTERM stops a long run at the end
// of its frame with the report of what it did so far, and exit status 3.
#include "soak/Monkey.h"

#include "core/Constants.h"
#include "core/GameServices.h"
#include "startup/GameComponents.h"

#include "engine/app/Engine.h"
#include "engine/context/EngineContext.h"
#include "engine/sdl/Application.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool Number(std::string_view text, long long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

int Usage() {
    std::cerr << "usage: doorsworth-soak [--frames N] [--seed S] [--expect-boss-level L]\n";
    return 2;
}

template <typename Key>
void PrintCounts(const char* what, const std::map<Key, int>& counts) {
    std::cout << "soak: " << what << ":";
    for (const auto& [name, times] : counts) {
        std::cout << " " << name << " " << times << ",";
    }
    std::cout << "\n";
}

// Every scene a whole run should reach, and every mode of the room scene.
std::vector<std::string> NotReached(const doorsworth::soak::Monkey::Report& report) {
    using doorsworth::Constants;
    std::vector<std::string> missing;
    for (const char* scene :
         {"Boot", Constants::SceneMainMenu, Constants::SceneTransition,
          Constants::SceneTransitionMap, Constants::SceneTutorial, Constants::SceneGame,
          Constants::SceneBossFight, Constants::SceneFinale}) {
        if (!report.scenesEntered.contains(scene)) {
            missing.emplace_back(scene);
        }
    }
    for (int level = 0; level <= Constants::NB_LEVELS; ++level) {
        if (!report.bossFightsByLevel.contains(level)) {
            missing.push_back("boss of level " + std::to_string(level));
        }
    }
    std::vector<std::string> modes{"endless", "challenge", "super level"};
    for (int floor = 1; floor <= Constants::NB_LEVELS; ++floor) {
        modes.push_back("campaign floor " + std::to_string(floor));
    }
    for (const std::string& mode : modes) {
        if (!report.roomScenesByMode.contains(mode)) {
            missing.push_back("room scene, " + mode);
        }
    }
    return missing;
}

} // namespace

int main(int argc, char** argv) {
    long long frames = 20'000;
    long long seed = 1;
    long long expectBossLevel = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        long long* target = arg == "--frames"              ? &frames
                            : arg == "--seed"              ? &seed
                            : arg == "--expect-boss-level" ? &expectBossLevel
                                                           : nullptr;
        if (target == nullptr || i + 1 >= argc || !Number(argv[++i], *target)) {
            return Usage();
        }
    }
    // The game's own seeds and frame budget come from the same numbers; no display, no sound.
    setenv("DOORSWORTH_FRAMES", std::to_string(frames).c_str(), 1);
    setenv("DOORSWORTH_SEED", std::to_string(seed).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    // Before SDL starts: it leaves a handler that is already there in place.
    std::signal(SIGINT, [](int) { doorsworth::soak::Monkey::StopSoon(); });
    std::signal(SIGTERM, [](int) { doorsworth::soak::Monkey::StopSoon(); });
    doorsworth::soak::Monkey monkey(static_cast<std::uint32_t>(seed), frames);
    int status = 0;
    {
        engine::EngineContext::Scope engineContext;
        doorsworth::GameServices::Scope services;
        engine::AppSettings settings;
        settings.title = "Doorsworth soak";
        settings.width = doorsworth::soak::Monkey::SIZE_AT_START.w;
        settings.height = doorsworth::soak::Monkey::SIZE_AT_START.h;
        status = engine::RunApplication(settings, [&monkey] {
            doorsworth::RegisterGameComponents();
            engine::Engine::AddSystem(monkey, doorsworth::soak::Monkey::ORDER);
        });
    }

    const auto& report = monkey.Result();
    std::cout << "soak: seed " << seed << ", " << report.frames << " frames\n";
    PrintCounts("scenes entered", report.scenesEntered);
    PrintCounts("panels", report.panelsEntered);
    PrintCounts("room scene by mode", report.roomScenesByMode);
    PrintCounts("boss fights by level", report.bossFightsByLevel);
    PrintCounts("goals", report.goals);
    std::cout << "soak: not reached:";
    for (const std::string& missing : NotReached(report)) {
        std::cout << " " << missing << ",";
    }
    std::cout << "\nsoak: " << report.saveChecks << " save checks, " << report.saveFailures.size()
              << " failed; " << report.resizes << " resizes; " << report.quitsWithdrawn
              << " quits withdrawn; " << report.urlsOpened << " addresses not opened\n";
    for (const std::string& failure : report.saveFailures) {
        std::cout << "soak: FAIL save: " << failure << "\n";
    }
    std::cout << "soak: memory (kB) peak " << report.peakRssKb << ", after warm-up "
              << report.rssAfterWarmUpKb << ", final " << report.finalRssKb << "\nsoak: samples";
    for (const auto& [frame, kb] : report.rssSamples) {
        std::cout << " " << frame << ":" << kb;
    }
    std::cout << "\n";
    int deepestBoss = 0;
    for (const auto& [level, times] : report.bossFightsByLevel) {
        if (level != doorsworth::Constants::SUPER_LEVEL_ID) {
            deepestBoss = std::max(deepestBoss, level);
        }
    }
    const bool shallow = deepestBoss < expectBossLevel;
    if (shallow) {
        std::cout << "soak: FAIL no boss fight of floor " << expectBossLevel
                  << " or beyond (the deepest: " << deepestBoss << ")\n";
    }
    if (report.stopped) {
        std::cout << "soak: stopped by a signal after " << report.frames << " of " << frames
                  << " frames\n";
        return status != 0 || !report.saveFailures.empty() ? 1 : 3;
    }
    bool failed = status != 0 || !report.saveFailures.empty() || report.frames < frames || shallow;
    if (report.frames < frames) {
        std::cout << "soak: FAIL the run ended after " << report.frames << " of " << frames
                  << " frames\n";
    }
    return failed ? 1 : 0;
}
