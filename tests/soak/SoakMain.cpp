// doorsworth-soak [--frames N] [--seed S]: the shipped game, headless, played by a seeded
// monkey for N frames (scripts/soak builds it under the sanitizers and runs it). The same seed
// plays the same run. Prints what it saw (scenes, save checks, memory); exits 1 when a save
// pair did not load after a scene change or the run ended early, 2 on a bad argument.
#include "soak/Monkey.h"

#include "core/GameServices.h"
#include "startup/GameComponents.h"

#include "engine/app/Engine.h"
#include "engine/context/EngineContext.h"
#include "engine/sdl/Application.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace {

bool Number(std::string_view text, long long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

int Usage() {
    std::cerr << "usage: doorsworth-soak [--frames N] [--seed S]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    long long frames = 20'000;
    long long seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        long long* target = arg == "--frames" ? &frames : arg == "--seed" ? &seed : nullptr;
        if (target == nullptr || i + 1 >= argc || !Number(argv[++i], *target)) {
            return Usage();
        }
    }
    // The game's own seeds and frame budget come from the same numbers; no display, no sound.
    setenv("DOORSWORTH_FRAMES", std::to_string(frames).c_str(), 1);
    setenv("DOORSWORTH_SEED", std::to_string(seed).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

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
    std::cout << "soak: scenes entered:";
    for (const auto& [name, times] : report.scenesEntered) {
        std::cout << " " << name << " " << times;
    }
    std::cout << "\nsoak: " << report.saveChecks << " save checks, " << report.saveFailures.size()
              << " failed; " << report.resizes << " resizes; " << report.quitsWithdrawn
              << " quits withdrawn\n";
    for (const std::string& failure : report.saveFailures) {
        std::cout << "soak: FAIL save: " << failure << "\n";
    }
    std::cout << "soak: memory (kB) peak " << report.peakRssKb << ", after warm-up "
              << report.rssAfterWarmUpKb << ", final " << report.finalRssKb << "\nsoak: samples";
    for (const auto& [frame, kb] : report.rssSamples) {
        std::cout << " " << frame << ":" << kb;
    }
    std::cout << "\n";
    bool failed = status != 0 || !report.saveFailures.empty() || report.frames < frames;
    if (report.frames < frames) {
        std::cout << "soak: FAIL the run ended after " << report.frames << " of " << frames
                  << " frames\n";
    }
    return failed ? 1 : 0;
}
