#pragma once

#include "soak/KnownSide.h"
#include "soak/MenuAim.h"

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
// the back and pause keys, window resizes and focus loss. A share of its moves are a knowing
// player's, so that it gets through the floors, the bosses, the finale and the super level
// rather than wandering near the first room: in rooms and boss fights the right door or step
// (read from the live model; a room or step it has been past before far more often than a new
// one), in menus the button that serves what it is out to do for a while (its goal: the
// campaign, a stretch of the endless mode, a challenge, a look round the panels), picked anew in
// the main menu. It rarely backs out of a scene it has just entered. After every change of the
// loaded scenes it reads the save pair from disk, which must load. The game's own Quit is
// withdrawn and counted, so a run lasts its frames, and addresses the game would open in a
// browser are only counted.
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
    // Ends the run at the end of the current frame, with its report (a signal handler may
    // call it).
    static void StopSoon();

    struct Report {
        std::int64_t frames = 0;
        std::map<std::string, int> scenesEntered;    // every scene loaded, bosses' own included
        std::map<std::string, int> panelsEntered;    // "scene/panel" each time it became current
        std::map<std::string, int> roomScenesByMode; // "campaign floor 2", "endless", ...
        std::map<int, int> bossFightsByLevel;        // 0 the tutorial's boss
        std::map<std::string, int> goals;            // how often each goal was picked
        int urlsOpened = 0;
        int saveChecks = 0;
        std::vector<std::string> saveFailures;
        int quitsWithdrawn = 0;
        bool stopped = false; // ended early by StopSoon
        int resizes = 0;
        long peakRssKb = 0;
        long rssAfterWarmUpKb = 0;
        long finalRssKb = 0;
        std::vector<std::pair<std::int64_t, long>> rssSamples; // frame, kB
    };
    const Report& Result() const { return report_; }
    // Memory counts as warmed up after a fifth of the run, or this many frames if sooner.
    static constexpr std::int64_t MAX_WARM_UP_FRAMES = 50'000;
    // A scene younger than this is left by a back or pause press far less often.
    static constexpr std::int64_t JUST_ENTERED_FRAMES = 600;

private:
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random_); }
    void Push(const engine::InputEvent& event);
    void Later(std::int64_t frames, const engine::InputEvent& event);
    void Act();
    void ChooseSide(bool left);
    void Press(engine::GameObject& button);
    void BackOrPause();
    void MenuInput();
    void ChooseGoal();
    // The room scene's stretch is over: the goal wants another mode, or enough endless rooms.
    bool WantsToLeave() const;
    void EnteredScene(const std::string& name);
    void CheckPanel();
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
    std::int64_t sceneEnteredAt_ = 0;
    std::string panel_;
    KnownSide known_;
    MenuAim aim_;
    Goal goal_ = Goal::Campaign; // the first stretch goes as deep as the run's frames allow
    int goalMoves_ = 0;          // knowing menu presses made for the goal
    int endlessLeaveAt_ = 0;     // the endless room that ends the stretch
    bool padConnected_ = false;
    Report report_;
};

} // namespace doorsworth::soak
