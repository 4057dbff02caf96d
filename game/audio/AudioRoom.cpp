/*
 * Turns door and fright events into panned sounds and runs an endless routine for the barking.
 * Start makes all three sets before it subscribes or starts the routine, as the routine uses its
 * set unchecked. A scene load destroys the component, and OnDestroy then ends the subscriptions,
 * the listener and the routine.
 */
#include "audio/AudioRoom.h"

#include "audio/AudioManager.h"
#include "audio/RoomSounds.h"
#include "audio/SoundStage.h"
#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "core/UnseededRandom.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace doorsworth {

void AudioRoom::Start() {
    const RoomSounds* sounds = RoomSounds::Current();
    if (sounds == nullptr) {
        engine::Log::Warning("AudioRoom: no room scene resources; the room stays silent");
    }
    // The lambda returns a reference to this list when there are no room sounds, so it has to
    // outlive the calls below.
    const RoomSounds::Clips none;
    const auto clips = [sounds, &none](RoomSounds::List list) -> const RoomSounds::Clips& {
        return sounds != nullptr ? sounds->ClipList(list) : none;
    };
    AudioManager& audio = AudioManager::Instance();
    openDoor.emplace(clips(RoomSounds::List::OpenDoor), audio.SfxSource2(), OPEN_DOOR_VOLUME_SCALE);
    didozAfraid.emplace(clips(RoomSounds::List::DidozAfraid), audio.SfxSource1(), 1.0f);
    doziBark.emplace(clips(RoomSounds::List::DoziBark), audio.SfxSource1(), 1.0f);
    auto& hub = GameEventManager::Instance();
    connections_.Add(hub.OnDoorOpen.Subscribe(this, &AudioRoom::OnDoorOpen));
    connections_.Add(hub.OnDidozAfraid.Subscribe(this, &AudioRoom::OnDidozAfraid));
    loadedListener_ = engine::SceneManager::AddLoadedListener(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    StartRoutine(BarkNowAndThen());
}

void AudioRoom::OnDestroy() {
    connections_.Clear();
    if (loadedListener_ != 0) {
        engine::SceneManager::RemoveListener(loadedListener_);
        loadedListener_ = 0;
    }
    // The barking loop has no exit of its own, so it is ended here.
    StopAllRoutines();
}

void AudioRoom::OnDoorOpen() {
    if (openDoor) {
        const SoundStage* stage = SoundStage::Current();
        // With no stage, or no door chosen yet, the sound plays in the centre.
        const auto door = stage != nullptr ? stage->ChosenDoor() : std::nullopt;
        openDoor->PlayNextRandomSoundAt(door ? SoundStage::DoorPan(*door) : 0.0f);
    }
}

void AudioRoom::OnDidozAfraid() {
    if (didozAfraid) {
        didozAfraid->PlayNextRandomSoundAt(SoundStage::DidozPan());
    }
}

void AudioRoom::OnSceneLoaded(engine::Scene&, engine::LoadSceneMode) {
    engine::GameObject::Destroy(*this);
}

float AudioRoom::NextBarkDelay() {
    return UnseededRandom::Range(Constants::MIN_DELAY_BETWEEN_DOG_BARKS,
                                 Constants::MAX_DELAY_BETWEEN_DOG_BARKS);
}

engine::Routine AudioRoom::BarkNowAndThen() {
    // The first delay is drawn before the loop, so the room does not open with a bark.
    float delay = NextBarkDelay();
    for (;;) {
        // With 0.01 s left, a frame of 0.02 s brings the delay to -0.01; the next pass barks and
        // draws a new delay. The overshoot is not carried over.
        if (delay < 0.0f) {
            doziBark->PlayNextRandomSound();
            delay = NextBarkDelay();
        }
        delay -= engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
}

} // namespace doorsworth
