/*
 * Runs an idle timer against lastInputTime. When Update finds the delay has passed, it fires the
 * idle trigger and switches Inputs::Enabled off. The animation's end returns through the event hub
 * to OnAnimationCompleted, which switches input on again and restarts the wait.
 */
#include "scene/RandomEvent.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "input/Inputs.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace doorsworth {

namespace {
float Now() {
    return static_cast<float>(engine::Time::TimeSinceStart());
}
} // namespace

void RandomEvent::Start() {
    // Counts from now, because a value left at 0 would make the event fire at once in a scene
    // started late in the session.
    lastInputTime = Now();
    auto& hub = GameEventManager::Instance();
    connections_.Add(hub.OnLeft.Subscribe(this, &RandomEvent::OnLeft));
    connections_.Add(hub.OnRight.Subscribe(this, &RandomEvent::OnRight));
    connections_.Add(hub.OnAnimationCompleted.Subscribe(this, &RandomEvent::OnAnimationCompleted));
}

void RandomEvent::OnDestroy() {
    connections_.Clear();
}

void RandomEvent::Update() {
    const float now = Now();
    // Keeps counting during the animation: one that never ends is triggered again.
    if (now >= lastInputTime + Constants::RANDOM_EVENT_DELAY) {
        PlayRandomEvent();
        // Without this the condition would stay true and the trigger would be set again on the
        // next frame.
        lastInputTime = now;
    }
}

void RandomEvent::ResetTimer() {
    lastInputTime = Now();
}

void RandomEvent::PlayRandomEvent() {
    if (anim) {
        anim->SetTrigger(PLAY_IDLE_TRIGGER);
    }
    Inputs::Enabled = false;
}

void RandomEvent::OnAnimationEndedRandomEvent() {
    // Sent through the hub, so other subscribers hear of it as well as this object's own handler.
    GameEventManager::Instance().DispatchAnimationCompleted(ANIM_RANDOM_EVENT);
}

void RandomEvent::OnAnimationCompleted(const std::string& animName) {
    // The hub's event carries a name, so the end of some other animation must not turn input on or
    // restart the wait.
    if (animName == ANIM_RANDOM_EVENT) {
        Inputs::Enabled = true;
        ResetTimer();
    }
}

void RandomEvent::Describe(engine::TypeBuilder<RandomEvent> type) {
    type.Field("anim", &RandomEvent::anim)
        .UsesAnimator("anim", engine::AnimatorName::Trigger, {PLAY_IDLE_TRIGGER})
        .Operation("ResetTimer", &RandomEvent::ResetTimer)
        .Operation("PlayRandomEvent", &RandomEvent::PlayRandomEvent)
        .Operation("OnAnimationEndedRandomEvent", &RandomEvent::OnAnimationEndedRandomEvent);
}

} // namespace doorsworth
