#pragma once

#include "audio/RandomSound.h"
#include "boss/BossInfo.h"
#include "boss/BossStep.h"
#include "core/EventConnection.h"

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace doorsworth {

// The presentation of one boss fight, on the "BossObject" of a boss's own scene. The fight is
// drawn as authored poses: pose 0 is the stand-off, every correct step moves all actors to the
// next pose at once with its sounds, and between poses only the actors' MovingHold cycles
// move. Three full animations of the object's own animator frame the fight (the intro, the
// boss finishing Didoz, Didoz finishing the boss); the animator runs only while one of them
// plays, so that it never fights the poses.
//
// The renderers point into the boss's scene; accessories are optional and skipped when absent.
class BossView : public engine::Component {
public:
    static constexpr const char* ANIM_INTRO = "Boss-Intro";
    static constexpr const char* ANIM_FINISHHIM_BOSS = "Boss-FinishHimBoss";
    static constexpr const char* ANIM_FINISHHIM_DIDOZ = "Boss-FinishHimDidoz";

    static void Describe(engine::TypeBuilder<BossView> type);

    void Start() override;
    void OnDestroy() override;

    void Init(const BossInfo& info);
    void PlayIntro();
    void PlayAnimation(const std::string& animName);

    // Called by the events at the end of the three full animations.
    void OnAnimationEndedIntro();
    void OnAnimationEndedFinishHimBoss();
    void OnAnimationEndedFinishHimDidoz();

    void OnAnimationCompleted(const std::string& animName);
    void OnPlayerProgressAgainstBoss();
    void OnBossFinishHim();

    // The replay of a won fight: poses 1 to the last, one every `timePerStep` seconds of game
    // time, then `callback` and Didoz's finishing animation. Run by the fight's controller.
    engine::Routine SimulateWholeFight(float timePerStep, std::function<void()> callback);
    // Shows pose `stepIndex`; `withSounds` is false where nothing plays (the bake tool).
    void Simulate(int stepIndex, bool withSounds = true);
    // Stores the actors as they stand into pose `stepIndex` (the reverse of Simulate).
    void Bake(int stepIndex);

    // Animation events where the full animations' sounds belong.
    void TriggerBossIntro();
    void TriggerBossHit();
    void TriggerBossFail();
    void TriggerBossLastHit();
    void TriggerDidozDeath();

    int CurrentStep() const { return currentStep; }
    engine::Animator* ViewAnimator() const { return animator.Get(); }

    engine::Weak<engine::SpriteRenderer> didoz;
    engine::Weak<engine::SpriteRenderer> boss;
    engine::Weak<engine::SpriteRenderer> accessory1;
    engine::Weak<engine::SpriteRenderer> accessory2;
    engine::Weak<engine::SpriteRenderer> accessory3;
    RandomSound::Clips clips1;
    RandomSound::Clips clips2;
    RandomSound::Clips clips3;
    // The pose file the steps were read from (the bake tool writes it back).
    std::string posesPath;
    std::vector<BossStep> steps;
    engine::Weak<engine::SpriteRenderer> extensionLeft;
    engine::Weak<engine::SpriteRenderer> extensionRight;

private:
    struct Cast {
        engine::SpriteRenderer* renderer;
        BossStep::Actor BossStep::*actor;
    };
    std::vector<Cast> PresentCast() const;

    int currentStep = 0;
    engine::Weak<engine::Animator> animator;
    std::optional<RandomSound> randomSound1;
    std::optional<RandomSound> randomSound2;
    std::optional<RandomSound> randomSound3;
    std::optional<RandomSound> specialSound;
    EventConnections connections_;
};

} // namespace doorsworth
