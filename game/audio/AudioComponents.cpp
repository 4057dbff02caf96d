#include "audio/AudioComponents.h"

#include "audio/AudioBoss.h"
#include "audio/AudioBridge.h"
#include "audio/AudioDecoration.h"
#include "audio/AudioDidoz.h"
#include "audio/AudioManager.h"
#include "audio/AudioMenus.h"
#include "audio/AudioRoom.h"
#include "audio/AudioWrongDoor.h"
#include "audio/MenuResources.h"
#include "audio/PlayRandomSound.h"
#include "audio/SoundPlayer.h"

#include "engine/audio/AudioResources.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"

#include <string>
#include <vector>

namespace doorsworth {

namespace {

using Clips = RandomSound::Clips;

// Loads every path; a path that gives no clip is left out, with the loader's log line.
Clips LoadClips(const std::vector<std::string>& paths) {
    Clips clips;
    for (const std::string& path : paths) {
        if (auto clip = engine::AudioResources::Clip(path)) {
            clips.push_back(std::move(clip));
        }
    }
    return clips;
}

template <class T>
void ClipList(engine::TypeBuilder<T>& builder, const char* name, Clips T::*member) {
    builder.AssetList(name, "AudioClip", [member](T& t, const std::vector<std::string>& paths) {
        t.*member = LoadClips(paths);
    });
}

void RegisterManager() {
    auto b = engine::ComponentRegistry::Register<AudioManager>("AudioManager");
    b.Field("audioMenus", &AudioManager::audioMenus)
        .Field("sfxSource1", &AudioManager::sfxSource1)
        .Field("sfxSource2", &AudioManager::sfxSource2)
        .Field("musicSource", &AudioManager::musicSource)
        .Asset(
            "masterMixer", "AudioMixer",
            [](AudioManager& m, const std::string& path) {
                m.masterMixerPath = path;
                m.masterMixer = engine::AudioResources::Mixer(path);
            },
            [](const AudioManager& m) { return m.masterMixerPath; })
        .Operation("FadeOutMusic",
                   static_cast<void (AudioManager::*)()>(&AudioManager::FadeOutMusic));
}

void RegisterMenus() {
    auto r = engine::ComponentRegistry::Register<MenuResources>("MenuResources");
    ClipList(r, "MenuClickAudioClips", &MenuResources::MenuClickAudioClips);
    ClipList(r, "MenuOverClips", &MenuResources::MenuOverClips);
    ClipList(r, "MenuBackClips", &MenuResources::MenuBackClips);
    ClipList(r, "MenuConfirmClips", &MenuResources::MenuConfirmClips);
    ClipList(r, "MenuNextClips", &MenuResources::MenuNextClips);
    ClipList(r, "MenuPreviousClips", &MenuResources::MenuPreviousClips);
    r.Asset("AmbienceClip", "AudioClip", [](MenuResources& m, const std::string& path) {
        m.AmbienceClip = engine::AudioResources::Clip(path);
    });

    engine::ComponentRegistry::Register<AudioMenus>("AudioMenus")
        .Field("main", &AudioMenus::main)
        .Operation("PlayMenuOver", &AudioMenus::PlayMenuOver)
        .Operation("PlayMenuClick", &AudioMenus::PlayMenuClick)
        .Operation("PlayMenuBack", &AudioMenus::PlayMenuBack)
        .Operation("PlayMenuConfirm", &AudioMenus::PlayMenuConfirm)
        .Operation("PlayMenuNext", &AudioMenus::PlayMenuNext)
        .Operation("PlayMenuPrevious", &AudioMenus::PlayMenuPrevious);

    engine::ComponentRegistry::Register<AudioBridge>("AudioBridge")
        .Operation("PlayMenuOver", &AudioBridge::PlayMenuOver)
        .Operation("PlayMenuClick", &AudioBridge::PlayMenuClick)
        .Operation("PlayMenuBack", &AudioBridge::PlayMenuBack)
        .Operation("PlayMenuConfirm", &AudioBridge::PlayMenuConfirm)
        .Operation("PlayMenuNext", &AudioBridge::PlayMenuNext)
        .Operation("PlayMenuPrevious", &AudioBridge::PlayMenuPrevious)
        .Operation("PlayMenuClickAfterDelay", &AudioBridge::PlayMenuClickAfterDelay)
        .Operation("FadeOutMusic", &AudioBridge::FadeOutMusic)
        .Operation<const std::string&>("PlayMusic", &AudioBridge::PlayMusicAtPath);
}

void RegisterPlayers() {
    engine::ComponentRegistry::Register<AudioDidoz>("AudioDidoz");
    engine::ComponentRegistry::Register<AudioRoom>("AudioRoom");

    auto wrong = engine::ComponentRegistry::Register<AudioWrongDoor>("AudioWrongDoor");
    ClipList(wrong, "audioClips", &AudioWrongDoor::audioClips);
    auto decoration = engine::ComponentRegistry::Register<AudioDecoration>("AudioDecoration");
    ClipList(decoration, "audioClips", &AudioDecoration::audioClips);

    auto boss = engine::ComponentRegistry::Register<AudioBoss>("AudioBoss");
    ClipList(boss, "BossFailAudioClips", &AudioBoss::BossFailAudioClips);
    ClipList(boss, "BossHitAudioClips", &AudioBoss::BossHitAudioClips);
    ClipList(boss, "BossIntroAudioClips", &AudioBoss::BossIntroAudioClips);
    ClipList(boss, "BossLastHitAudioClips", &AudioBoss::BossLastHitAudioClips);
    boss.Operation("InitAudio", &AudioBoss::InitAudio);

    auto random = engine::ComponentRegistry::Register<PlayRandomSound>("PlayRandomSound");
    ClipList(random, "clips", &PlayRandomSound::clips);
    random.Field("source", &PlayRandomSound::source)
        .Operation("PlayNextRandomSound", &PlayRandomSound::PlayNextRandomSound);

    auto player = engine::ComponentRegistry::Register<SoundPlayer>("SoundPlayer");
    player.Field("source", &SoundPlayer::source);
    ClipList(player, "soundPool1", &SoundPlayer::soundPool1);
    ClipList(player, "soundPool2", &SoundPlayer::soundPool2);
    ClipList(player, "soundPool3", &SoundPlayer::soundPool3);
    player.Operation<const std::string&>("PlaySound", &SoundPlayer::PlaySoundAtPath)
        .Operation("PlayRandomSoundFromPool1", &SoundPlayer::PlayRandomSoundFromPool1)
        .Operation("PlayRandomSoundFromPool2", &SoundPlayer::PlayRandomSoundFromPool2)
        .Operation("PlayRandomSoundFromPool3", &SoundPlayer::PlayRandomSoundFromPool3);
}

} // namespace

void RegisterAudioComponents() {
    RegisterManager();
    RegisterMenus();
    RegisterPlayers();
}

} // namespace doorsworth
