#pragma once

#include "audio/RandomSound.h"

#include "engine/audio/AudioResources.h"
#include "engine/data/ComponentRegistry.h"

#include <string>
#include <vector>

namespace doorsworth {

// A list of clip paths as a component field. Every path is loaded; a path that gives no clip is
// left out, with the loader's log line.
template <class T>
void ClipListField(engine::TypeBuilder<T> type, const char* name, RandomSound::Clips T::*member) {
    type.AssetList(name, "AudioClip", [member](T& t, const std::vector<std::string>& paths) {
        RandomSound::Clips clips;
        for (const std::string& path : paths) {
            if (auto clip = engine::AudioResources::Clip(path)) {
                clips.push_back(std::move(clip));
            }
        }
        t.*member = std::move(clips);
    });
}

} // namespace doorsworth
