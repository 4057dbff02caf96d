#pragma once

#include "engine/app/EngineSystem.h"
#include "engine/input/InputEvent.h"

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace doorsworth::soak {

// Plays the running game with seeded random input: keys, clicks, taps, swipes and a gamepad,
// the back and pause keys, window resizes and focus loss. In rooms and boss fights it mostly
// picks the right door or step (it reads the model), so that it gets through the floors to
// every scene rather than wandering near the first room. After every change of the loaded
// scenes it reads the save pair from disk, which must load. The game's own Quit is withdrawn
// and counted, so a run lasts its frames.
class Monkey : public engine::EngineSystem {
public:
    // The window the soak opens with (small, so the software renderer keeps up).
    struct WindowSize {
        int w;
        int h;
    };
    static constexpr WindowSize SIZE_AT_START{320, 180};
    // Before the input system, so its events are part of the same frame.
    static constexpr int ORDER = -110;

    // `frames`: the length of the run, which sets when memory is sampled.
    Monkey(std::uint32_t seed, std::int64_t frames);

    void BeginFrame() override;
    void EndFrame() override;

    struct Report {
        std::int64_t frames = 0;
        std::map<std::string, int> scenesEntered; // every scene loaded, bosses' own included
        int saveChecks = 0;
        std::vector<std::string> saveFailures;
        int quitsWithdrawn = 0;
        int resizes = 0;
        long peakRssKb = 0;
        long rssAfterWarmUpKb = 0;
        long finalRssKb = 0;
        std::vector<std::pair<std::int64_t, long>> rssSamples; // frame, kB
    };
    const Report& Result() const { return report_; }
    // Memory counts as warmed up after a fifth of the run, or this many frames if sooner.
    static constexpr std::int64_t MAX_WARM_UP_FRAMES = 50'000;

private:
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random_); }
    void Push(const engine::InputEvent& event);
    void Later(std::int64_t frames, const engine::InputEvent& event);
    void Act();
    void ChooseSide(bool left);
    void MenuInput();
    void Resize();
    void CheckScenes();
    void CheckSave(const std::string& why);
    void SampleMemory();

    std::mt19937 random_;
    std::int64_t frames_;
    std::int64_t sampleEvery_;
    std::int64_t warmUp_;
    std::int64_t frame_ = 0;
    std::int64_t nextAction_ = 30;
    std::int64_t restoreSizeAt_ = -1; // when a resized window goes back to its first size
    std::multimap<std::int64_t, engine::InputEvent> pending_;
    std::set<std::string> loaded_;
    bool padConnected_ = false;
    Report report_;
};

} // namespace doorsworth::soak
