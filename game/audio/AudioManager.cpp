/*
 * Creates the one audio object on demand and drives its music from scene and room events. Scene
 * loads and finished room transitions choose a clip and hand it to PlayTrack, which starts a
 * second source and lets a routine swap it in for the current one. Scene unloads may start a
 * fade-out instead. The routines and handlers share the music source handle and two flags, which
 * tell whether a fade-out is running and whether the next unload may start one.
 */
#include "audio/AudioManager.h"

#include "audio/AudioMenus.h"
#include "audio/BossAudioTable.h"
#include "audio/RoomSounds.h"
#include "audio/SoundStage.h"
#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "core/GameServices.h"
#include "core/Prefs.h"

#include "engine/audio/AudioResources.h"
#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cstddef>

namespace doorsworth {

namespace {

// The current GameServices' audio manager: the one on the kept audio object.
engine::Weak<AudioManager>& Current() {
    // The handle lives in the state of the current GameServices rather than in a static, so
    // another GameServices starts with none.
    struct Held {
        engine::Weak<AudioManager> instance;
    };
    return GameServices::Current().State().Get<Held>().instance;
}

float Lerp(float from, float to, float f) {
    // The clamp keeps the result between the two ends: from 0.8 to 0 at f = 0.25 gives 0.6, and
    // any f above 1 gives 0.
    return from + (to - from) * std::clamp(f, 0.0f, 1.0f);
}

// The clip of the room range of `roomID` in one of the room scene's four-clip lists; null (with
// a log line) when the list is too short.
std::shared_ptr<const engine::AudioClip> ClipForRoom(const RoomSounds::Clips& clips, int roomID,
                                                     const char* listName) {
    // The index is always 0 to 3, so the cast cannot wrap. Room 20 needs index 2, which a list of
    // two clips cannot serve.
    const auto index = static_cast<std::size_t>(AudioManager::RoomRangeIndex(roomID));
    if (index >= clips.size()) {
        engine::Log::Warning(std::string("AudioManager: the room scene's ") + listName +
                             " has no clip " + std::to_string(index));
        return nullptr;
    }
    return clips[index];
}

} // namespace

// The handle is filled in only at the end, so nothing that runs while the object is being made may
// call Instance(): it would find the handle empty and make a second object.
AudioManager& AudioManager::Instance() {
    if (AudioManager* manager = Current().Get()) {
        return *manager;
    }
    engine::Scene& kept = engine::SceneManager::KeptScene();
    engine::GameObject* object = nullptr;
    if (auto stored = engine::Template::Load(TEMPLATE_PATH)) {
        object = &stored->Instantiate(kept);
    } else {
        engine::Log::Error(std::string("AudioManager: no template \"") + TEMPLATE_PATH +
                           "\"; the game goes on without sound");
        object = &engine::GameObject::Create(OBJECT_NAME, kept);
    }
    object->SetName(OBJECT_NAME);
    engine::GameObject::DontDestroyOnLoad(*object);
    AudioManager* manager = object->GetComponent<AudioManager>();
    // A component added here has none of the template's fields set, which is why the other methods
    // test each source for null.
    if (manager == nullptr) {
        engine::Log::Error("AudioManager: the audio template holds no AudioManager");
        manager = &object->AddComponent<AudioManager>();
    }
    Current() = manager;
    return *manager;
}

// The group is read from the source itself, so it is null when that source is gone.
std::shared_ptr<engine::AudioMixerGroup> AudioManager::SoundGroup() const {
    const engine::AudioSource* source = sfxSource1.Get();
    return source != nullptr ? source->OutputAudioMixerGroup() : nullptr;
}

std::shared_ptr<engine::AudioMixerGroup> AudioManager::MusicGroup() const {
    const engine::AudioSource* source = musicSource.Get();
    return source != nullptr ? source->OutputAudioMixerGroup() : nullptr;
}

// The listeners capture this, so OnDestroy has to remove them before the component goes.
void AudioManager::Awake() {
    loadedListener_ = engine::SceneManager::AddLoadedListener(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnLevelLoaded(scene, mode); });
    unloadedListener_ = engine::SceneManager::AddUnloadedListener(
        [this](const engine::Scene& scene) { OnLevelUnLoaded(scene); });
    auto& hub = GameEventManager::Instance();
    connections_.Add(hub.OnCurrentRoomTransitionCompleted.Subscribe(
        this, &AudioManager::OnCurrentRoomTransitionCompleted));
    connections_.Add(
        hub.OnCorrectDoorSelected.Subscribe(this, &AudioManager::OnCorrectDoorSelected));
}

void AudioManager::OnDestroy() {
    engine::SceneManager::RemoveListener(loadedListener_);
    engine::SceneManager::RemoveListener(unloadedListener_);
    connections_.Clear();
}

void AudioManager::Init() {
    StartRoutine(InitSoundValuesAfterOneFrame());
}

engine::Routine AudioManager::InitSoundValuesAfterOneFrame() {
    co_await engine::NextFrame();
    if (!masterMixer) {
        engine::Log::Warning("AudioManager: no mixer; the stored volumes are not applied");
        co_return;
    }
    // Each constant names both the stored preference and the exposed mixer parameter, so the two
    // must stay the same string. A volume never stored falls back to 0 dB, which leaves the level
    // unchanged.
    Prefs& prefs = Prefs::Instance();
    masterMixer->SetFloat(Constants::KEY_MUSIC_VOLUME,
                          prefs.GetFloat(Constants::KEY_MUSIC_VOLUME, 0.0f));
    masterMixer->SetFloat(Constants::KEY_SFX_VOLUME,
                          prefs.GetFloat(Constants::KEY_SFX_VOLUME, 0.0f));
}

int AudioManager::RoomRangeIndex(int roomID) {
    // C++'s remainder keeps the sign of roomID, so negative rooms fall in range 0.
    const int r = roomID % 32;
    // Room 37 leaves 5 and so uses range 0, the same as room 5; room 20 stays 20 and uses range 2.
    if (r <= 7) {
        return 0;
    }
    if (r <= 15) {
        return 1;
    }
    if (r <= 23) {
        return 2;
    }
    return 3;
}

// The current source keeps playing and stays in musicSource until Crossfade ends; the new one is
// known only to that routine until then.
void AudioManager::PlayTrack(std::shared_ptr<const engine::AudioClip> newTrack) {
    engine::AudioSource* current = musicSource.Get();
    if (current != nullptr && current->Clip() == newTrack) {
        return;
    }
    auto& newSource = Object().AddComponent<engine::AudioSource>();
    // Silent before Play, so that the track is not heard at full volume before the fade's first
    // step.
    newSource.SetVolume(0.0f);
    newSource.SetClip(std::move(newTrack));
    newSource.SetLoop(true);
    // The group is taken over from the current music source, which passes the mixer routing on
    // from one source to the next.
    newSource.SetOutputAudioMixerGroup(MusicGroup());
    newSource.Play();
    StartRoutine(
        Crossfade(engine::Weak<engine::AudioSource>(newSource), Constants::MUSIC_CROSS_FADE_TIME));
}

void AudioManager::UpdateGameAmbienceMusic(int roomID) {
    const RoomSounds* sounds = RoomSounds::Current();
    if (sounds == nullptr) {
        engine::Log::Warning("AudioManager: room music asked for with no room scene open");
        return;
    }
    // When the list has no clip for this range, the music already playing is left alone.
    if (auto clip = ClipForRoom(sounds->ClipList(RoomSounds::List::GameAmbience), roomID,
                                "GameAmbienceClips")) {
        PlayTrack(std::move(clip));
    }
}

void AudioManager::FadeOutMusic() {
    StartRoutine(FadeOutMusic(Constants::MUSIC_FADE_OUT_TIME_SLOW));
}

engine::Routine AudioManager::Crossfade(engine::Weak<engine::AudioSource> newSource,
                                        float fadeTime) {
    float t = 0.0f;
    const engine::AudioSource* atStart = musicSource.Get();
    const float initialVolume = atStart != nullptr ? atStart->Volume() : 0.0f;
    while (t < fadeTime) {
        // The music source is read at every step: another cross-fade may have swapped it.
        if (engine::AudioSource* old = musicSource.Get()) {
            old->SetVolume(Lerp(initialVolume, 0.0f, t / fadeTime));
        }
        if (engine::AudioSource* next = newSource.Get()) {
            next->SetVolume(Lerp(0.0f, 1.0f, t / fadeTime));
        }
        // Time is added after the volumes are set, so the first step runs at t = 0. With a fade
        // time of zero the loop is skipped and the swap happens at once.
        t += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    if (engine::AudioSource* next = newSource.Get()) {
        // The loop stops before its fraction reaches 1, so the full volume is set here.
        next->SetVolume(1.0f);
    }
    // The comparison keeps the routine from destroying the very source it is about to install. The
    // swap comes last because the old source is still found through musicSource.
    if (engine::AudioSource* old = musicSource.Get(); old != nullptr && old != newSource.Get()) {
        engine::GameObject::Destroy(*old);
    }
    musicSource = newSource;
}

engine::Routine AudioManager::FadeOutMusic(float fadeTime) {
    // While this is set, a scene unload does not start another fade on top of this one.
    isMusicFadingOut = true;
    float t = 0.0f;
    const engine::AudioSource* atStart = musicSource.Get();
    const float initialVolume = atStart != nullptr ? atStart->Volume() : 0.0f;
    while (t < fadeTime) {
        if (engine::AudioSource* source = musicSource.Get()) {
            source->SetVolume(Lerp(initialVolume, 0.0f, t / fadeTime));
        }
        t += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    if (engine::AudioSource* source = musicSource.Get()) {
        source->Stop();
        // Restored only after Stop, so the change is not heard. The source is left at its former
        // volume instead of at silence, and a later fade reads its starting volume from there.
        source->SetVolume(initialVolume);
    }
    isMusicFadingOut = false;
}

// Each load allows the fade at unload again; only the last boss's scene then turns it off, and
// that holds until the next load.
void AudioManager::OnLevelLoaded(engine::Scene& scene, engine::LoadSceneMode) {
    fadeOutAtUnload = true;
    const std::string& name = scene.Name();
    if (name == Constants::SceneGame) {
        UpdateGameAmbienceMusic(0);
        return;
    }
    // While a boss table is published, a scene that is not among its fights keeps the current
    // music, and the main menu check below is not reached.
    if (const BossAudioTable* bosses = BossAudioTable::Main()) {
        for (std::size_t i = 0; i < bosses->fights.size(); ++i) {
            if (bosses->fights[i].sceneName == name) {
                PlayTrack(bosses->fights[i].musicClip);
                if (i == BossAudioTable::LAST_BOSS) {
                    fadeOutAtUnload = false;
                }
                return;
            }
        }
        return;
    }
    if (name == Constants::SceneMainMenu) {
        if (const AudioMenus* menus = audioMenus.Get()) {
            PlayTrack(menus->GetAmbienceClip());
        }
    }
}

void AudioManager::OnLevelUnLoaded(const engine::Scene& scene) {
    const engine::AudioSource* source = musicSource.Get();
    // The transition scene is left out, so its unloading does not fade the music that is playing.
    if (scene.Name() != Constants::SceneTransition && fadeOutAtUnload && source != nullptr &&
        source->isPlaying() && !isMusicFadingOut) {
        StartRoutine(FadeOutMusic(Constants::MUSIC_FADE_OUT_TIME_FAST));
    }
}

void AudioManager::OnCurrentRoomTransitionCompleted(int roomID) {
    UpdateGameAmbienceMusic(roomID);
}

// The door picks both the clip list and the pan, and the room picks the clip by the same ranges as
// the music. Without room sounds or an effect source the sting is skipped.
void AudioManager::OnCorrectDoorSelected(Door door, int roomID) {
    const RoomSounds* sounds = RoomSounds::Current();
    engine::AudioSource* source = sfxSource1.Get();
    if (sounds == nullptr || source == nullptr) {
        return;
    }
    const auto& clips = sounds->ClipList(door == Door::Right ? RoomSounds::List::CorrectRight
                                                             : RoomSounds::List::CorrectLeft);
    if (auto clip = ClipForRoom(clips, roomID,
                                door == Door::Right ? "CorrectRightClips" : "CorrectLeftClips")) {
        source->PlayOneShotAt(std::move(clip), 1.0f, SoundStage::DoorPan(door));
    }
}

void AudioManager::Describe(engine::TypeBuilder<AudioManager> type) {
    type.Field("audioMenus", &AudioManager::audioMenus)
        .Field("sfxSource1", &AudioManager::sfxSource1)
        .Field("sfxSource2", &AudioManager::sfxSource2)
        .Field("musicSource", &AudioManager::musicSource)
        .Asset(
            "masterMixer", "AudioMixer",
            [](AudioManager& m, const std::string& path) {
                // The path is kept beside the loaded mixer because the getter below has to give
                // the data back as a path.
                m.masterMixerPath = path;
                m.masterMixer = engine::AudioResources::Mixer(path);
            },
            [](const AudioManager& m) { return m.masterMixerPath; })
        .UsesMixerParameters("masterMixer",
                             {Constants::KEY_MUSIC_VOLUME, Constants::KEY_SFX_VOLUME})
        .Operation("FadeOutMusic",
                   static_cast<void (AudioManager::*)()>(&AudioManager::FadeOutMusic));
}

} // namespace doorsworth
