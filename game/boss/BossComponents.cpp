#include "boss/BossComponents.h"

#include "boss/BossFightController.h"
#include "boss/BossHealthBar.h"
#include "boss/BossPoses.h"
#include "boss/BossResources.h"
#include "boss/BossView.h"
#include "boss/Tutorial.h"
#include "boss/TutorialController.h"

#include "engine/audio/AudioResources.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/resources/Resources.h"

#include <string>
#include <vector>

namespace doorsworth {

namespace {

using engine::ComponentRegistry;

RandomSound::Clips LoadClips(const std::vector<std::string>& paths) {
    RandomSound::Clips clips;
    for (const std::string& path : paths) {
        if (auto clip = engine::AudioResources::Clip(path)) {
            clips.push_back(std::move(clip));
        }
    }
    return clips;
}

std::vector<std::string> ClipNames(const RandomSound::Clips& clips) {
    std::vector<std::string> names;
    for (const auto& clip : clips) {
        names.push_back(clip ? clip->Name() : std::string());
    }
    return names;
}

void RegisterBossView() {
    using V = BossView;
    auto b = ComponentRegistry::Register<V>("BossView");
    b.Field("didoz", &V::didoz)
        .Field("boss", &V::boss)
        .Field("accessory1", &V::accessory1)
        .Field("accessory2", &V::accessory2)
        .Field("accessory3", &V::accessory3)
        .Field("extensionLeft", &V::extensionLeft)
        .Field("extensionRight", &V::extensionRight);
    const auto clips = [&b](const char* name, RandomSound::Clips V::*member) {
        b.AssetList(
            name, "AudioClip",
            [member](V& v, const std::vector<std::string>& paths) { v.*member = LoadClips(paths); },
            [member](const V& v) { return ClipNames(v.*member); });
    };
    clips("clips1", &V::clips1);
    clips("clips2", &V::clips2);
    clips("clips3", &V::clips3);
    // The poses are a file of their own, so that the bake tool can write them back.
    b.Asset(
        "poses", BossPoses::RESOURCE_KIND,
        [](V& v, const std::string& path) {
            v.posesPath = path;
            const auto poses = engine::Resources::Load<BossPoses>(path);
            v.steps = poses ? poses->steps : std::vector<BossStep>{};
        },
        [](const V& v) { return v.posesPath; });
    b.Operation("OnAnimationEndedIntro", &V::OnAnimationEndedIntro)
        .Operation("OnAnimationEndedFinishHimBoss", &V::OnAnimationEndedFinishHimBoss)
        .Operation("OnAnimationEndedFinishHimDidoz", &V::OnAnimationEndedFinishHimDidoz)
        .Operation("TriggerBossIntro", &V::TriggerBossIntro)
        .Operation("TriggerBossHit", &V::TriggerBossHit)
        .Operation("TriggerBossFail", &V::TriggerBossFail)
        .Operation("TriggerBossLastHit", &V::TriggerBossLastHit)
        .Operation("TriggerDidozDeath", &V::TriggerDidozDeath);
}

void RegisterBossFightController() {
    using C = BossFightController;
    ComponentRegistry::Register<C>("BossFightController")
        .Asset("bossResources", BossResources::RESOURCE_KIND,
               [](C& c, const std::string& path) {
                   c.bossResources = engine::Resources::Load<BossResources>(path);
               })
        .Field("defaultMenu", &C::defaultMenu)
        .Field("feedback", &C::feedback)
        .Field("screenFlash", &C::screenFlash)
        .Field("sceneAnimator", &C::sceneAnimator)
        .Field("canvas", &C::canvas)
        .Field("HUD", &C::HUD)
        .Field("dots", &C::dots)
        .Operation("SimulateAll", &C::SimulateAll)
        .Operation("FinishBossLevel", &C::FinishBossLevel);
}

void RegisterBossHealthBar() {
    using H = BossHealthBar;
    ComponentRegistry::Register<H>("BossHealthBar")
        .Field("ctrl", &H::ctrl)
        .Field("progressBarFill", &H::progressBarFill)
        .Field("bossIcon", &H::bossIcon)
        .Operation("ResetProgress", &H::ResetProgress);
}

void RegisterTutorials() {
    using T = Tutorial;
    ComponentRegistry::Register<T>("Tutorial")
        .Field("stepText", &T::stepText)
        .Field("instructionText", &T::instructionText)
        .Field("nextButtonText", &T::nextButtonText)
        .Field("nextButton", &T::nextButton)
        .Field("animator", &T::animator)
        .Operation("Next", &T::Next);
    using C = TutorialController;
    ComponentRegistry::Register<C>("TutorialController")
        .Field("anim", &C::anim)
        .Field("panel", &C::panel)
        .Field("nextButton", &C::nextButton)
        .Field("text", &C::text)
        .Operation("ShowTutorialStep", &C::ShowTutorialStep)
        .Operation("SkipCurrentTutorialStep", &C::SkipCurrentTutorialStep)
        .Operation("ShowTutorialPanel", &C::ShowTutorialPanel)
        .Operation("ShowSkipButton", &C::ShowSkipButton)
        .Operation("HideTutorialPanel", &C::HideTutorialPanel)
        .Operation("OnTutorialDidozFinishHim", &C::OnTutorialDidozFinishHim);
}

} // namespace

void RegisterBossComponents() {
    BossResources::RegisterLoader();
    BossPoses::RegisterLoader();
    RegisterBossFightController();
    RegisterBossView();
    RegisterBossHealthBar();
    RegisterTutorials();
}

} // namespace doorsworth
