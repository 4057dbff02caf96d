#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Audio clips and mixers by resource path, without extension, under the resources folder
// ("Audio/Music/Menu" finds Audio/Music/Menu.ogg or .wav; "Audio/MasterMixer" finds
// Audio/MasterMixer.yaml). Each file is loaded once and shared: the same path always gives the
// same object, which sources rely on to tell whether a clip is the one playing. A path that
// names no file gives null and a log line; a file that does not load gives null once and is
// not read again.
class AudioResources {
public:
    // Decoded on first use and kept; a clip being preloaded is waited for (or decoded here when
    // its turn has not come).
    static std::shared_ptr<const AudioClip> Clip(const std::string& path);
    // Starts decoding these clips on a thread of their own, so that a later Clip() finds them
    // ready: the sounds a scene may play, decoded while it starts (or while a loading screen
    // holds it back) rather than in the frame that first plays them. Paths already loaded, on
    // their way or unknown are skipped (Clip logs those).
    static void Preload(const std::vector<std::string>& paths);
    // Clips asked for by Preload whose decode has not finished yet.
    static std::size_t PreloadsUnfinished();
    static std::shared_ptr<AudioMixer> Mixer(const std::string& path);

    // Where paths start: by default $DOORSWORTH_ASSETS/Resources, else the assets folder the
    // build names.
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    static void ClearCache();

    // Finds the file of a resource path for a kind ("AudioClip", "AudioMixer",
    // "AnimationClip", "AnimatorController"). The default looks under Root() by the kind's
    // extensions; the engine's resource system installs its own, so that every loader of the
    // game finds files the same way. An empty function puts the default back.
    using Locator = std::function<std::optional<std::filesystem::path>(std::string_view kind,
                                                                       std::string_view path)>;
    static void SetLocator(Locator locator);
    static std::optional<std::filesystem::path> Locate(std::string_view kind,
                                                       std::string_view path);
};

} // namespace engine
