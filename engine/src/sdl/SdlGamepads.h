#pragma once

#include "engine/input/InputState.h"

#include <SDL.h>

#include <filesystem>
#include <map>
#include <vector>

namespace engine {

// Gamepads through SDL_GameController: the mapping database is loaded before the subsystem
// starts (a gamecontrollerdb.txt if one is found, else SDL's built-in mappings), pads are
// opened as SDL announces them, at start and whenever one is plugged in, and their buttons
// and axes are fed to InputState under SDL's instance id.
class SdlGamepads {
public:
    // `state` is not owned and must outlive this (Input::State() does).
    explicit SdlGamepads(InputState& state) : state_(state) {}
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Where a mapping file is looked for, first found wins: $DOORSWORTH_GAMECONTROLLERDB, the
    // data folder, the assets folder given.
    static std::vector<std::filesystem::path>
    MappingCandidates(const std::filesystem::path& assets);

    // Loads the mappings and starts SDL's game controller subsystem. False (with a log line)
    // when it cannot start; the game then runs without pads.
    bool Start(const std::filesystem::path& assets);
    // Returns whether the event was a pad event it handled.
    bool Handle(const SDL_Event& event);
    int Count() const { return static_cast<int>(pads_.size()); }
    // Rumbles every open pad that has rumble motors (strengths 0 to 1); true when one did.
    bool Rumble(float lowFrequency, float highFrequency, int milliseconds);

private:
    InputState& state_;
    std::map<SDL_JoystickID, SDL_GameController*> pads_; // owned, closed in the destructor
    bool started_ = false;
};

} // namespace engine
