#pragma once

#include "core/Door.h"
#include "core/EventConnection.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/scene/SceneManager.h"

#include <memory>
#include <string>

namespace doorsworth {

class AudioMenus;

// The game's one audio object: two effect sources and a music source routed through the master
// mixer, whose exposed "musicVol" and "sfxVol" are the player's volumes in dB. It restores the
// stored volumes at start-up, picks the music of each scene (and of each stretch of eight
// rooms in the room scene), cross-fades between tracks, fades the music out when a scene goes,
// and plays the sting of a valid door.
//
// Made from the template "Audio/AudioManager" by the first Instance() and kept across scene
// loads until the process ends. The object owns its sources and this component; the fields
// below are non-owning handles into that object, set by the template.
class AudioManager : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<AudioManager> type);

    static constexpr const char* TEMPLATE_PATH = "Audio/AudioManager";
    static constexpr const char* OBJECT_NAME = "AudioManager";

    // The singleton, made on first use. Never null: without its template the object is made
    // bare (and silent), with a log line.
    static AudioManager& Instance();

    AudioMenus* Menus() const { return audioMenus.Get(); }
    engine::AudioSource* SfxSource1() const { return sfxSource1.Get(); }
    engine::AudioSource* SfxSource2() const { return sfxSource2.Get(); }
    engine::AudioSource* MusicSource() const { return musicSource.Get(); }
    engine::AudioMixer* MasterMixer() const { return masterMixer.get(); }
    std::shared_ptr<engine::AudioMixerGroup> SoundGroup() const;
    std::shared_ptr<engine::AudioMixerGroup> MusicGroup() const;
    bool IsMusicFadingOut() const { return isMusicFadingOut; }
    bool FadeOutAtUnload() const { return fadeOutAtUnload; }

    // Applies the stored volumes one frame from now (start-up).
    void Init();
    // Cross-fades to `newTrack`; nothing when the music source already holds it, playing or not.
    void PlayTrack(std::shared_ptr<const engine::AudioClip> newTrack);
    // The room-scene track of the stretch of rooms `roomID` belongs to.
    void UpdateGameAmbienceMusic(int roomID);
    // A slow fade-out, for buttons and animation events.
    void FadeOutMusic();

    // Which of the four room-scene tracks and stings a room index uses: 0 for rooms 0-7, 1 for
    // 8-15, 2 for 16-23, 3 for 24-31, repeating every 32 rooms.
    static int RoomRangeIndex(int roomID);

    void Awake() override;
    void OnDestroy() override;

    // Fields set by the template.
    engine::Weak<AudioMenus> audioMenus;
    engine::Weak<engine::AudioSource> sfxSource1;
    engine::Weak<engine::AudioSource> sfxSource2;
    engine::Weak<engine::AudioSource> musicSource;
    std::shared_ptr<engine::AudioMixer> masterMixer;
    std::string masterMixerPath;

private:
    engine::Routine InitSoundValuesAfterOneFrame();
    engine::Routine Crossfade(engine::Weak<engine::AudioSource> newSource, float fadeTime);
    engine::Routine FadeOutMusic(float fadeTime);

    void OnLevelLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    void OnLevelUnLoaded(const engine::Scene& scene);
    void OnCurrentRoomTransitionCompleted(int roomID);
    void OnCorrectDoorSelected(Door door, int roomID);

    bool isMusicFadingOut = false;
    bool fadeOutAtUnload = true;
    int loadedListener_ = 0;
    int unloadedListener_ = 0;
    // Last, so the entries go before anything their handlers use.
    EventConnections connections_;
};

} // namespace doorsworth
