/*
 * Turns SDL's controller events into InputEvents and drives rumble on the same pads. Start loads
 * the mappings and brings up the subsystem; after that Handle takes the events one by one. pads_
 * is the table of open handles by instance id: an added event fills it, a removed event closes and
 * erases, and the destructor closes what is left. Button and axis events go straight to the input
 * state without a look at the table.
 */
#include "sdl/SdlGamepads.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

namespace {
constexpr const char* MAPPING_FILE = "gamecontrollerdb.txt";
}

// Handles are closed while the subsystem is still up. started_ keeps the quit paired with an init
// that succeeded, since SDL counts both.
SdlGamepads::~SdlGamepads() {
    for (auto& [id, pad] : pads_) {
        SDL_GameControllerClose(pad);
    }
    if (started_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

// Builds the list in order of preference without checking that the files exist; an unset or empty
// variable adds no entry.
std::vector<std::filesystem::path>
SdlGamepads::MappingCandidates(const std::filesystem::path& assets) {
    std::vector<std::filesystem::path> candidates;
    if (const char* env = std::getenv("DOORSWORTH_GAMECONTROLLERDB"); env && *env) {
        candidates.emplace_back(env);
    }
    candidates.push_back(Platform::DataFolder() / MAPPING_FILE);
    if (!assets.empty()) {
        candidates.push_back(assets / MAPPING_FILE);
    }
    return candidates;
}

bool SdlGamepads::Start(const std::filesystem::path& assets) {
    bool loaded = false;
    for (const auto& path : MappingCandidates(assets)) {
        // The error_code overload keeps an unreadable path from throwing; it counts as absent.
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            continue;
        }
        const int added = SDL_GameControllerAddMappingsFromFile(path.string().c_str());
        // A file that fails to load gives way to the next candidate, while one that loads with 0
        // new mappings still ends the search.
        if (added < 0) {
            Log::Warning("Input: gamepad mappings in " + path.string() +
                         " do not load: " + SDL_GetError());
            continue;
        }
        Log::Plain("Input: " + std::to_string(added) + " gamepad mappings from " + path.string());
        loaded = true;
        break;
    }
    if (!loaded) {
        Log::Plain("Input: no gamecontrollerdb.txt found; SDL's built-in gamepad mappings apply");
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("Input: no gamepad support: ") + SDL_GetError());
        return false;
    }
    started_ = true;
    // Pads present at start arrive as SDL_CONTROLLERDEVICEADDED events like later ones.
    return true;
}

bool SdlGamepads::Handle(const SDL_Event& event) {
    using T = InputEvent::Type;
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
        // In an added event `which` is a device index, good only for opening; in a removed event
        // it is the instance id, the key used in pads_.
        SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
        if (!pad) {
            Log::Warning(std::string("Input: a gamepad does not open: ") + SDL_GetError());
            return true;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        if (pads_.contains(id)) {
            SDL_GameControllerClose(pad); // SDL counts an open pad once; keep the first handle
            return true;
        }
        pads_[id] = pad;
        const char* name = SDL_GameControllerName(pad);
        Log::Plain(std::string("Input: gamepad connected: ") + (name ? name : "unnamed"));
        state_.Push(InputEvent::Pad(T::GamepadAdded, id));
        return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        const SDL_JoystickID id = event.cdevice.which;
        if (auto it = pads_.find(id); it != pads_.end()) {
            SDL_GameControllerClose(it->second);
            pads_.erase(it);
            Log::Plain("Input: gamepad disconnected");
        }
        // Sent even when the pad was not in the table, for example after a failed open.
        state_.Push(InputEvent::Pad(T::GamepadRemoved, id));
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        // SDL's button order is ours for the fifteen standard buttons.
        if (event.cbutton.button >= static_cast<int>(GamepadButton::Count)) {
            return true;
        }
        state_.Push(InputEvent::PadButton(
            event.type == SDL_CONTROLLERBUTTONDOWN ? T::GamepadButtonDown : T::GamepadButtonUp,
            event.cbutton.which, static_cast<GamepadButton>(event.cbutton.button)));
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
        if (event.caxis.axis >= static_cast<int>(GamepadAxis::Count)) {
            return true;
        }
        // SDL's axis range is lopsided: 32767 gives 1.0, but -32768 gives slightly less than -1,
        // hence the clamp.
        const float value = std::max(-1.0f, static_cast<float>(event.caxis.value) / 32767.0f);
        state_.Push(InputEvent::PadAxis(event.caxis.which,
                                        static_cast<GamepadAxis>(event.caxis.axis), value));
        return true;
    }
    default:
        return false;
    }
}

bool SdlGamepads::Rumble(float lowFrequency, float highFrequency, int milliseconds) {
    // Out-of-range strengths are clamped before the cast, which would otherwise overflow: 0.5
    // becomes 32767 and 1.5 becomes 65535.
    const auto strength = [](float value) {
        return static_cast<Uint16>(std::clamp(value, 0.0f, 1.0f) * 65535.0f);
    };
    bool rumbled = false;
    for (auto& [id, pad] : pads_) {
        if (SDL_GameControllerHasRumble(pad) == SDL_FALSE) {
            continue;
        }
        // SDL returns 0 on success, so one pad that accepts is enough for true. A negative
        // duration is sent as 0.
        if (SDL_GameControllerRumble(pad, strength(lowFrequency), strength(highFrequency),
                                     static_cast<Uint32>(std::max(0, milliseconds))) == 0) {
            rumbled = true;
        }
    }
    return rumbled;
}

} // namespace engine
