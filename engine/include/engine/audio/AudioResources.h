#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// Audio clips and mixers by resource path, without extension, under the resources folder
// ("Audio/Music/Menu" finds Audio/Music/Menu.ogg or .wav; "Audio/MasterMixer" finds
// Audio/MasterMixer.yaml). Loaded once and cached; a path that does not load gives null and
// a log line, and is not tried again.
class AudioResources {
public:
    static std::shared_ptr<const AudioClip> Clip(const std::string& path);
    static std::shared_ptr<AudioMixer> Mixer(const std::string& path);

    // Where paths start: by default $DOORSWORTH_ASSETS/Resources, else the assets folder the
    // build names.
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    static void ClearCache();
};

} // namespace engine
