/*
 * Shows a boss fight by switching between animations and still poses. PlayAnimation locks the
 * input and starts the Animator; when the animation ends, an operation called by name sends an
 * event through GameEventManager, which comes back to OnAnimationCompleted to unlock the input and
 * show pose 0. From there each correct step moves currentStep on and Simulate applies that pose to
 * the actors. Bake runs the same mapping backwards, from scene to pose. Init has to come before
 * the first animation, since it finds the Animator.
 */
#include "boss/BossView.h"

#include "audio/AudioManager.h"
#include "audio/ClipListField.h"
#include "boss/BossPoses.h"
#include "boss/BossResources.h"
#include "core/GameEventManager.h"
#include "input/Inputs.h"
#include "scene/CameraSize.h"
#include "scene/MovingHold.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace doorsworth {

// The three sound sets play through the same source. They do not exist before this runs, so a pose
// shown earlier has none of these sounds.
void BossView::Start() {
    engine::Weak<engine::AudioSource> source = AudioManager::Instance().SfxSource1();
    randomSound1.emplace(clips1, source, 1.0f);
    randomSound2.emplace(clips2, source, 1.0f);
    randomSound3.emplace(clips3, source, 1.0f);
    connections_.Add(GameEventManager::Instance().OnAnimationCompleted.Subscribe(
        this, &BossView::OnAnimationCompleted));
}

// Ends the subscription made in Start, so that no completion event reaches a view that is going
// away.
void BossView::OnDestroy() {
    connections_.Clear();
}

// Finds the Animator and, on wide screens, puts the boss's room picture on both sides. The side
// pictures come from the published table, so that must be set and filled before this call; without
// it the sides are left as they are.
void BossView::Init(const BossInfo& info) {
    animator = Object().GetComponent<engine::Animator>();
    if (!animator) {
        engine::Log::Error("BossView: no Animator on " + Object().Name());
    }
    const BossResources* resources = BossResources::Main();
    if (!CameraSize::isWideScreen || resources == nullptr) {
        return;
    }
    const auto index = static_cast<std::size_t>(info.bossIndex);
    // A negative index turns into a huge unsigned number and fails this test like one that is too
    // large; both give no picture instead of reading outside the list.
    const auto picture =
        index < resources->WideExtension.size() ? resources->WideExtension[index] : nullptr;
    for (engine::SpriteRenderer* side : {extensionLeft.Get(), extensionRight.Get()}) {
        if (side != nullptr) {
            side->sprite = picture;
            side->SetEnabled(true);
        }
    }
}

void BossView::PlayIntro() {
    PlayAnimation(ANIM_INTRO);
}

// Input stays locked from here until OnAnimationCompleted opens it again, so the player cannot act
// during an animation.
void BossView::PlayAnimation(const std::string& animName) {
    Inputs::Enabled = false;
    if (engine::Animator* anim = animator.Get()) {
        // OnAnimationCompleted leaves the Animator disabled, so it has to be enabled again before
        // each play.
        anim->SetEnabled(true);
        anim->Play(animName, 0, 0.0f);
    }
}

// This and the two methods after it turn the end of an animation into an event carrying its name.
// They do not touch the view directly; it reacts through its own subscription, alongside any other
// listener.
void BossView::OnAnimationEndedIntro() {
    GameEventManager::Instance().DispatchAnimationCompleted(ANIM_INTRO);
}

void BossView::OnAnimationEndedFinishHimBoss() {
    GameEventManager::Instance().DispatchAnimationCompleted(ANIM_FINISHHIM_BOSS);
}

void BossView::OnAnimationEndedFinishHimDidoz() {
    GameEventManager::Instance().DispatchAnimationCompleted(ANIM_FINISHHIM_DIDOZ);
}

void BossView::OnAnimationCompleted(const std::string& animName) {
    // The fight is over after Didoz's finishing animation, so the input stays locked, the Animator
    // stays on and the actors are not put back to pose 0.
    if (animName == ANIM_FINISHHIM_DIDOZ) {
        return;
    }
    Inputs::Enabled = true;
    if (engine::Animator* anim = animator.Get()) {
        // Switched off before the pose is applied, so that from here on the poses and not the
        // Animator place the actors.
        anim->SetEnabled(false);
    }
    Simulate(0);
}

void BossView::OnPlayerProgressAgainstBoss() {
    // Counts before showing, because pose 0 is the starting position: with currentStep at 0, the
    // first correct step shows pose 1.
    ++currentStep;
    Simulate(currentStep);
}

// Sends the fight back to its start. Only the counter changes at once; pose 0 appears when the
// animation has completed.
void BossView::OnBossFinishHim() {
    currentStep = 0;
    PlayAnimation(ANIM_FINISHHIM_BOSS);
}

// Plays the fight without the player, leaving currentStep alone. It starts at pose 1, taking pose
// 0 as already showing, and waits before each pose: with 4 poses and 0.5 seconds, poses 1 to 3
// come at 0.5, 1.0 and 1.5, and the callback and final animation at 2.0. The routine uses this
// view's members after each wait, so the view must still exist then.
engine::Routine BossView::SimulateWholeFight(float timePerStep, std::function<void()> callback) {
    for (int index = 1; index < static_cast<int>(steps.size()); ++index) {
        co_await engine::WaitSeconds(timePerStep);
        Simulate(index);
    }
    co_await engine::WaitSeconds(timePerStep);
    // Calling an empty std::function would throw, so the callback may be left out.
    if (callback) {
        callback();
    }
    PlayAnimation(ANIM_FINISHHIM_DIDOZ);
}

// Pairs each renderer the scene has with the member of BossStep that describes it. Simulate and
// Bake both go through this list, so an actor added here is handled in both directions. Actors
// without a renderer are left out, which is how a boss does without accessories.
std::vector<BossView::Cast> BossView::PresentCast() const {
    std::vector<Cast> cast;
    const std::pair<engine::SpriteRenderer*, BossStep::Actor BossStep::*> all[] = {
        {didoz.Get(), &BossStep::Didoz},
        {boss.Get(), &BossStep::Boss},
        {accessory1.Get(), &BossStep::Accessory1},
        {accessory2.Get(), &BossStep::Accessory2},
        {accessory3.Get(), &BossStep::Accessory3}};
    for (const auto& [renderer, actor] : all) {
        if (renderer != nullptr) {
            cast.push_back({renderer, actor});
        }
    }
    return cast;
}

void BossView::Simulate(int stepIndex, bool withSounds) {
    // With 6 poses the valid indices are 0 to 5. Any other is logged and leaves the current pose
    // on screen.
    if (stepIndex < 0 || stepIndex >= static_cast<int>(steps.size())) {
        engine::Log::Error("BossView: no pose " + std::to_string(stepIndex) + " on " +
                           Object().Name() + " (" + std::to_string(steps.size()) + " poses)");
        return;
    }
    const BossStep& step = steps[static_cast<std::size_t>(stepIndex)];
    for (const Cast& member : PresentCast()) {
        const BossStep::Actor& actor = step.*member.actor;
        engine::SpriteRenderer& renderer = *member.renderer;
        renderer.sprite = actor.Sprite;
        renderer.GetTransform().SetPosition(actor.Position);
        renderer.GetTransform().SetRotation(actor.Rotation);
        renderer.sortingOrder = actor.OrderInLayer;
        // The frames are replaced even by an empty list, otherwise an actor would keep cycling
        // through those of the previous pose.
        if (MovingHold* hold = renderer.Object().GetComponent<MovingHold>()) {
            hold->animationSprites = actor.spritesArray;
        }
    }
    if (!withSounds) {
        return;
    }
    const std::pair<bool, std::optional<RandomSound>*> sets[] = {{step.playClip1, &randomSound1},
                                                                 {step.playClip2, &randomSound2},
                                                                 {step.playClip3, &randomSound3}};
    for (const auto& [play, set] : sets) {
        // The sets are empty until Start has run, so they are tested before use.
        if (play && set->has_value()) {
            (*set)->PlayNextRandomSound();
        }
    }
    if (step.specialClip) {
        // The set holds a single clip, so the random choice can only be that one. It is kept in a
        // member, replacing the one from an earlier pose, and so outlives this call.
        specialSound.emplace(RandomSound::Clips{step.specialClip},
                             AudioManager::Instance().SfxSource1(), 1.0f);
        specialSound->PlayNextRandomSound();
    }
}

// Copies what the scene shows now into an existing pose; it does not add poses. Sounds and actors
// without a renderer keep their authored values. Only the steps in memory change, and saving them
// is a separate task for BossPoses::Write.
void BossView::Bake(int stepIndex) {
    if (stepIndex < 0 || stepIndex >= static_cast<int>(steps.size())) {
        engine::Log::Error("BossView: cannot bake pose " + std::to_string(stepIndex) + " of " +
                           std::to_string(steps.size()));
        return;
    }
    BossStep& step = steps[static_cast<std::size_t>(stepIndex)];
    for (const Cast& member : PresentCast()) {
        BossStep::Actor& actor = step.*member.actor;
        const engine::SpriteRenderer& renderer = *member.renderer;
        actor.Sprite = renderer.sprite;
        actor.Position = renderer.GetTransform().Position();
        actor.Rotation = renderer.GetTransform().Rotation();
        actor.OrderInLayer = renderer.sortingOrder;
        const MovingHold* hold = renderer.Object().GetComponent<MovingHold>();
        // An actor without a MovingHold has no cycle, so frames from the earlier pose are cleared.
        actor.spritesArray =
            hold != nullptr ? hold->animationSprites : std::vector<BossStep::SpritePtr>{};
    }
}

// This and the four methods below only pass a moment on as a game event. They are registered as
// operations in Describe so that data can call them by name.
void BossView::TriggerBossIntro() {
    GameEventManager::Instance().DispatchBossIntro();
}

void BossView::TriggerBossHit() {
    GameEventManager::Instance().DispatchBossHit();
}

void BossView::TriggerBossFail() {
    GameEventManager::Instance().DispatchBossFail();
}

void BossView::TriggerBossLastHit() {
    GameEventManager::Instance().DispatchDidozLastHitBoss();
}

void BossView::TriggerDidozDeath() {
    GameEventManager::Instance().DispatchDidozDeath();
}

void BossView::Describe(engine::TypeBuilder<BossView> type) {
    using V = BossView;
    // Scene data refers to the fields by these strings, so changing one means changing the scenes
    // too.
    type.Field("didoz", &V::didoz)
        .Field("boss", &V::boss)
        .Field("accessory1", &V::accessory1)
        .Field("accessory2", &V::accessory2)
        .Field("accessory3", &V::accessory3)
        .Field("extensionLeft", &V::extensionLeft)
        .Field("extensionRight", &V::extensionRight);
    ClipListField(type, "clips1", &V::clips1);
    ClipListField(type, "clips2", &V::clips2);
    ClipListField(type, "clips3", &V::clips3);
    // The poses are a file of their own, so that the bake tool can write them back.
    type.Asset(
        "poses", BossPoses::RESOURCE_KIND,
        [](V& v, const std::string& path) {
            // Kept even when the load fails, so that writing the scene back still names the same
            // file.
            v.posesPath = path;
            const auto poses = engine::Resources::Load<BossPoses>(path);
            // The steps are copied, so Bake changes this view's poses and not the loaded resource.
            // A failed load gives an empty list, and Simulate then refuses every index.
            v.steps = poses ? poses->steps : std::vector<BossStep>{};
        },
        [](const V& v) { return v.posesPath; });
    // These names are also called from data. If an OnAnimationEnded operation were no longer
    // found, its completion event would not be sent, and after the intro the input would stay
    // locked.
    type.Operation("OnAnimationEndedIntro", &V::OnAnimationEndedIntro)
        .Operation("OnAnimationEndedFinishHimBoss", &V::OnAnimationEndedFinishHimBoss)
        .Operation("OnAnimationEndedFinishHimDidoz", &V::OnAnimationEndedFinishHimDidoz)
        .Operation("TriggerBossIntro", &V::TriggerBossIntro)
        .Operation("TriggerBossHit", &V::TriggerBossHit)
        .Operation("TriggerBossFail", &V::TriggerBossFail)
        .Operation("TriggerBossLastHit", &V::TriggerBossLastHit)
        .Operation("TriggerDidozDeath", &V::TriggerDidozDeath);
}

} // namespace doorsworth
