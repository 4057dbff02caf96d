/*
 * Keeps a tree of volume groups in decibels and turns it into linear gains for playback. A mixer
 * comes from Create, with a lone Master group, or from Parse, which reads YAML; in both,
 * groups_[0] is the root and a parent stands in the list before its children. SetFloat and
 * GetFloat reach a group's volume through exposed parameter names. Groups handed out share
 * ownership of the whole mixer, so parent pointers stay valid while one group is held.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/platform/Log.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>

namespace engine {

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    // Gains multiply up to the root, so two levels of -20 dB, if above the floor, give 0.1 * 0.1 =
    // 0.01. A group at the floor silences its descendants.
    for (const AudioMixerGroup* g = this; g; g = g->Parent()) {
        gain *= AudioMixer::DecibelsToLinear(g->VolumeDecibels());
    }
    return gain;
}

float AudioMixer::DecibelsToLinear(float db) {
    // The floor itself counts as silence, so the result is exactly 0 rather than a tiny gain.
    if (!(db > MIN_DECIBELS)) { // also NaN
        return 0.0f;
    }
    return std::pow(10.0f, db / 20.0f);
}

float AudioMixer::LinearToDecibels(float linear) {
    if (!(linear > 0.0f)) {
        return MIN_DECIBELS;
    }
    // 0.5 comes to about -6.02 dB before the floor is applied.
    return std::max(MIN_DECIBELS, 20.0f * std::log10(linear));
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    std::shared_ptr<AudioMixer> mixer(new AudioMixer(std::move(name)));
    mixer->groups_.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr));
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Parse(std::string_view text, const std::string& origin) {
    std::vector<DataError> errors;
    auto mixer = Parse(text, origin, errors);
    for (const DataError& e : errors) {
        Log::Error("Audio: " + e.file + ":" + std::to_string(e.line) + ": " + e.message);
    }
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Parse(std::string_view text, const std::string& origin,
                                              std::vector<DataError>& errors) {
    auto fail = [&origin, &errors](const YAML::Mark& mark, const std::string& what) {
        errors.push_back(DataError{origin, mark.line >= 0 ? mark.line + 1 : 0, "", what});
        return std::shared_ptr<AudioMixer>();
    };
    YAML::Node root;
    try {
        root = YAML::Load(std::string(text));
    } catch (const YAML::Exception& e) {
        return fail(e.mark, e.msg);
    }
    // Conversions such as as<float>() throw on a wrong type, so the whole reading sits in one try
    // and a half-built mixer is dropped.
    try {
        const YAML::Node groups = root["groups"];
        if (!groups || !groups.IsSequence() || groups.size() == 0) {
            return fail(root.Mark(), "a mixer needs a list of groups");
        }
        std::shared_ptr<AudioMixer> mixer(new AudioMixer(origin));
        for (const YAML::Node& g : groups) {
            const std::string name = g["name"] ? g["name"].as<std::string>() : "";
            if (name.empty()) {
                return fail(g.Mark(), "a group without a name");
            }
            // Lookups go by name and take the first match, so names must be unique.
            if (mixer->FindGroupRaw(name)) {
                return fail(g.Mark(), "group \"" + name + "\" appears twice");
            }
            const AudioMixerGroup* parent = nullptr;
            if (mixer->groups_.empty()) {
                if (g["parent"]) {
                    return fail(g.Mark(), "the first group is the root and has no parent");
                }
            } else {
                const std::string parentName =
                    g["parent"] ? g["parent"].as<std::string>() : mixer->groups_[0]->Name();
                // Only groups read so far are found, so a parent must come earlier in the list.
                // This rules out cycles, which EffectiveGain would never leave.
                parent = mixer->FindGroupRaw(parentName);
                if (!parent) {
                    return fail(g.Mark(), "unknown parent group \"" + parentName + "\"");
                }
            }
            auto& group =
                mixer->groups_.emplace_back(std::make_unique<AudioMixerGroup>(name, parent));
            if (g["volume"]) {
                group->SetVolumeDecibels(g["volume"].as<float>());
            }
        }
        if (const YAML::Node exposed = root["exposed"]) {
            if (!exposed.IsSequence()) {
                return fail(exposed.Mark(), "exposed must be a list");
            }
            for (const YAML::Node& e : exposed) {
                const std::string name = e["name"] ? e["name"].as<std::string>() : "";
                const std::string group = e["group"] ? e["group"].as<std::string>() : "";
                AudioMixerGroup* target = mixer->FindGroupRaw(group);
                if (name.empty() || !target) {
                    return fail(e.Mark(), "an exposed parameter needs a name and a known group");
                }
                // The raw pointer stays good as groups_ grows: the vector holds unique_ptrs, so
                // the groups themselves do not move. A repeated name takes the later group.
                mixer->exposed_[name] = target;
            }
        }
        return mixer;
    } catch (const YAML::Exception& e) {
        return fail(e.mark, e.msg);
    } catch (const std::exception& e) {
        return fail(YAML::Mark::null_mark(), e.what());
    }
}

AudioMixerGroup* AudioMixer::FindGroupRaw(std::string_view name) const {
    auto it = std::ranges::find_if(groups_, [name](const auto& g) { return g->Name() == name; });
    return it == groups_.end() ? nullptr : it->get();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name,
                                                      const std::string& parent) {
    if (name.empty() || FindGroupRaw(name)) {
        Log::Error("Audio: mixer " + name_ + " cannot add group \"" + name + "\"");
        return nullptr;
    }
    const AudioMixerGroup* p = FindGroupRaw(parent.empty() ? groups_[0]->Name() : parent);
    if (!p) {
        Log::Error("Audio: mixer " + name_ + " has no group \"" + parent + "\"");
        return nullptr;
    }
    auto& group = groups_.emplace_back(std::make_unique<AudioMixerGroup>(name, p));
    // This shared_ptr points at the group but owns the mixer, so no group outlives its tree.
    return {shared_from_this(), group.get()};
}

bool AudioMixer::Expose(const std::string& parameter, const std::string& group) {
    AudioMixerGroup* target = FindGroupRaw(group);
    if (!target) {
        Log::Error("Audio: mixer " + name_ + " has no group \"" + group + "\" to expose");
        return false;
    }
    exposed_[parameter] = target;
    return true;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    AudioMixerGroup* group = FindGroupRaw(name);
    if (!group) {
        return nullptr;
    }
    return {shared_from_this(), group};
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Root() {
    return {shared_from_this(), groups_[0].get()};
}

std::vector<std::string> AudioMixer::GroupNames() const {
    std::vector<std::string> names;
    for (const auto& g : groups_) {
        names.push_back(g->Name());
    }
    return names;
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) {
        // insert reports true only for a name not seen before, which keeps a call made every frame
        // from flooding the log.
        if (reported_.insert(std::string(parameter)).second) {
            Log::Warning("Audio: mixer " + name_ + " exposes no parameter \"" +
                         std::string(parameter) + "\"; it is ignored (logged once)");
        }
        return false;
    }
    // A refused value leaves the group at its former level.
    if (!std::isfinite(db)) {
        Log::Warning("Audio: mixer " + name_ + " ignores a non-finite value for " +
                     std::string(parameter));
        return false;
    }
    it->second->SetVolumeDecibels(db);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) {
        // Unlike in SetFloat this repeats on each failed call, and db keeps the caller's value.
        Log::Warning("Audio: mixer " + name_ + " exposes no parameter \"" + std::string(parameter) +
                     "\"");
        return false;
    }
    db = it->second->VolumeDecibels();
    return true;
}

} // namespace engine
