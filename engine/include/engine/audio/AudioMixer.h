#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "engine/data/DataError.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A tree of groups and a set of exposed parameters, each bound to one group's volume in
// decibels (0 is full level, MIN_DECIBELS or less is silence). Made from a data file:
//
//   groups:
//     - name: Master
//     - {name: Music, parent: Master}
//     - {name: SFX, parent: Master, volume: -3}
//   exposed:
//     - {name: musicVol, group: Music}
//     - {name: sfxVol, group: SFX}
//
// The first group is the root. Always owned through a shared_ptr (Create, Load).
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float MIN_DECIBELS = -80.0f;

    static float DecibelsToLinear(float db);
    static float LinearToDecibels(float linear);

    // A mixer with a single root group named "Master".
    static std::shared_ptr<AudioMixer> Create(std::string name);
    // Null, with a log line naming `origin` and the line, when the text is not a valid mixer.
    static std::shared_ptr<AudioMixer> Parse(std::string_view text, const std::string& origin);
    // The same, with each problem added to `errors` (file, line) instead of logged; never throws.
    static std::shared_ptr<AudioMixer> Parse(std::string_view text, const std::string& origin,
                                             std::vector<DataError>& errors);

    const std::string& Name() const { return name_; }

    // Adds a group under `parent` (the root when empty); null and a log line when the name is
    // taken or the parent unknown.
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& name,
                                              const std::string& parent = {});
    bool Expose(const std::string& parameter, const std::string& group);

    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);
    std::shared_ptr<AudioMixerGroup> Root();
    std::vector<std::string> GroupNames() const;

    // Exposed parameters by name, in decibels. An unknown name: false and a log line.
    bool SetFloat(std::string_view parameter, float db);
    bool GetFloat(std::string_view parameter, float& db) const;
    bool Exposes(std::string_view parameter) const { return exposed_.count(parameter) != 0; }

private:
    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    AudioMixerGroup* FindGroupRaw(std::string_view name) const;

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, AudioMixerGroup*, std::less<>> exposed_;
    std::set<std::string, std::less<>> reported_; // unknown parameters are logged once each
};

} // namespace engine
