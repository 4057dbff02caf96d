#include "boss/BossFightController.h"

#include "audio/AudioBoss.h"
#include "boss/BossView.h"
#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "core/Prefs.h"
#include "input/InputAppleTV.h"
#include "input/InputKeyboard.h"
#include "input/InputMouse.h"
#include "input/Inputs.h"
#include "model/GameProgression.h"
#include "scene/CameraSize.h"
#include "scene/SceneFlow.h"
#include "scene/SpriteExtensionLoader.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace doorsworth {

void BossFightController::Awake() {
    if (bossResources) {
        resources = *bossResources;
    } else {
        engine::Log::Error("BossFightController: no boss table (bossResources); the fight has "
                           "no boss data");
    }
    BossResources::SetMain(&resources);
    audioTable = resources.AudioTable();
    BossAudioTable::SetMain(&audioTable);
    if (CameraSize::isWideScreen) {
        SpriteExtensionLoader::LoadSpriteExtensionForBossRoom(resources.WideExtension);
    }
    SetActive(HUD, false);
    SetActive(canvas, false);
}

void BossFightController::Start() {
    const GameInfo& info = GameProgression::Instance().CurrentGameInfo();
    levelID = info.CurrentLevelId;
    const BossInfo* chosen = GetLevelBossInfo(levelID);
    if (chosen == nullptr) {
        // Only levels 0 to 5 have a boss; the room scene never sends the super level here.
        const int fallback = levelID < Constants::TUTORIAL_LEVEL_ID ? Constants::TUTORIAL_LEVEL_ID
                                                                    : Constants::NB_LEVELS;
        engine::Log::Error("BossFightController: level " + std::to_string(levelID) +
                           " has no boss; fighting the boss of level " + std::to_string(fallback));
        chosen = GetLevelBossInfo(fallback);
    }
    bossInfo = *chosen;
    bossInfo->NbSteps = ClampedSteps(bossInfo->NbSteps, bossInfo->NbSteps);
    seed = BossSeed(info.Seed, levelID);
    boss.emplace(bossInfo->NbSteps, seed);

    OnSavePrefs();
    Subscribe();
    StartRoutine(LoadBossScene(*bossInfo));
}

void BossFightController::OnDestroy() {
    if (BossResources::Main() == &resources) {
        BossResources::SetMain(nullptr);
    }
    if (BossAudioTable::Main() == &audioTable) {
        BossAudioTable::SetMain(nullptr);
    }
    Unsubscribe();
    // A scene destroyed before it started has no fight to save.
    if (boss) {
        GameProgression::Instance().SaveProgression();
    }
    engine::Time::SetTimeScale(1.0f);
}

void BossFightController::Subscribe() {
    auto& hub = GameEventManager::Instance();
    hub.OnLeft.Subscribe(this, &BossFightController::OnLeft);
    hub.OnRight.Subscribe(this, &BossFightController::OnRight);
    hub.OnPlayerFinishHim.Subscribe(this, &BossFightController::OnPlayerFinishHim);
    hub.OnPlayerProgressAgainstBoss.Subscribe(this,
                                              &BossFightController::OnPlayerProgressAgainstBoss);
    hub.OnBossFinishHim.Subscribe(this, &BossFightController::OnBossFinishHim);
    hub.OnAnimationCompleted.Subscribe(this, &BossFightController::OnAnimationCompleted);
    hub.OnCorrectLeftBossInput.Subscribe(this, &BossFightController::OnCorrectLeftBossInput);
    hub.OnCorrectRightBossInput.Subscribe(this, &BossFightController::OnCorrectRightBossInput);
    hub.OnWrongLeftBossInput.Subscribe(this, &BossFightController::OnWrongLeftBossInput);
    hub.OnWrongRightBossInput.Subscribe(this, &BossFightController::OnWrongRightBossInput);
    hub.OnPauseMenuOpened.Subscribe(this, &BossFightController::OnPauseMenuOpened);
    hub.OnPauseMenuClosed.Subscribe(this, &BossFightController::OnPauseMenuClosed);
    Prefs::Instance().OnSave.Subscribe(this, &BossFightController::OnSavePrefs);
    subscribed = true;
}

void BossFightController::Unsubscribe() {
    if (!subscribed) {
        return;
    }
    auto& hub = GameEventManager::Instance();
    hub.OnLeft.Unsubscribe(this, &BossFightController::OnLeft);
    hub.OnRight.Unsubscribe(this, &BossFightController::OnRight);
    hub.OnPlayerFinishHim.Unsubscribe(this, &BossFightController::OnPlayerFinishHim);
    hub.OnPlayerProgressAgainstBoss.Unsubscribe(this,
                                                &BossFightController::OnPlayerProgressAgainstBoss);
    hub.OnBossFinishHim.Unsubscribe(this, &BossFightController::OnBossFinishHim);
    hub.OnAnimationCompleted.Unsubscribe(this, &BossFightController::OnAnimationCompleted);
    hub.OnCorrectLeftBossInput.Unsubscribe(this, &BossFightController::OnCorrectLeftBossInput);
    hub.OnCorrectRightBossInput.Unsubscribe(this, &BossFightController::OnCorrectRightBossInput);
    hub.OnWrongLeftBossInput.Unsubscribe(this, &BossFightController::OnWrongLeftBossInput);
    hub.OnWrongRightBossInput.Unsubscribe(this, &BossFightController::OnWrongRightBossInput);
    hub.OnPauseMenuOpened.Unsubscribe(this, &BossFightController::OnPauseMenuOpened);
    hub.OnPauseMenuClosed.Unsubscribe(this, &BossFightController::OnPauseMenuClosed);
    Prefs::Instance().OnSave.Unsubscribe(this, &BossFightController::OnSavePrefs);
    subscribed = false;
}

const BossInfo* BossFightController::GetLevelBossInfo(int level) const {
    return resources.GetLevelBossInfo(level);
}

int BossFightController::ClampedSteps(int nbSteps, int poses) const {
    int steps = std::min(nbSteps, poses);
    if (steps < BossResources::MIN_STEPS) {
        engine::Log::Error("BossFightController: '" + bossInfo->SceneName + "' would have " +
                           std::to_string(steps) + " steps; fighting " +
                           std::to_string(BossResources::MIN_STEPS));
        steps = BossResources::MIN_STEPS;
    } else if (steps < nbSteps) {
        engine::Log::Error("BossFightController: '" + bossInfo->SceneName + "' has " +
                           std::to_string(nbSteps) + " steps but " + std::to_string(poses) +
                           " poses; fighting " + std::to_string(steps));
    }
    return steps;
}

engine::Routine BossFightController::LoadBossScene(BossInfo info) {
    const bool requested =
        !info.SceneName.empty() &&
        engine::SceneManager::LoadScene(info.SceneName, engine::LoadSceneMode::Additive);
    co_await engine::NextFrame();

    engine::GameObject* object =
        requested ? engine::GameObject::Find(BossResources::BOSS_OBJECT) : nullptr;
    bossView = object != nullptr ? object->GetComponent<BossView>() : nullptr;
    if (!bossView) {
        engine::Log::Error("BossFightController: the boss scene '" + info.SceneName +
                           "' has no \"BossObject\" with a BossView; the fight goes on unseen");
    } else {
        const int poses = static_cast<int>(bossView->steps.size());
        if (poses < bossInfo->NbSteps) {
            bossInfo->NbSteps = ClampedSteps(bossInfo->NbSteps, poses);
            boss.emplace(bossInfo->NbSteps, seed);
        }
        bossView->Init(*bossInfo);
        bossView->PlayIntro();
    }
    SetActive(canvas, true);

    if (engine::Platform::Current() == engine::PlatformId::TvOS) {
        Object().AddComponent<InputAppleTV>();
    } else {
        Object().AddComponent<InputMouse>();
        Object().AddComponent<InputKeyboard>();
    }

    if (object != nullptr) {
        audioBoss = object->GetComponent<AudioBoss>();
    }
    if (AudioBoss* audio = audioBoss.Get()) {
        audio->InitAudio();
    }
    if (!bossView) {
        StartWithoutView();
    }
}

void BossFightController::StartWithoutView() {
    Inputs::Enabled = true;
    SetActive(HUD, true);
}

void BossFightController::SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

void BossFightController::PlayFeedback(const char* state) {
    if (engine::Animator* anim = feedback.Get()) {
        anim->Play(state, 0, 0.0f);
    }
}

void BossFightController::OnLeft() {
    if (boss) {
        boss->OnNextStep(Step::Left);
    }
}

void BossFightController::OnRight() {
    if (boss) {
        boss->OnNextStep(Step::Right);
    }
}

void BossFightController::OnCorrectLeftBossInput() {
    PlayFeedback(FEEDBACK_LEFT_ANIM);
}

void BossFightController::OnCorrectRightBossInput() {
    PlayFeedback(FEEDBACK_RIGHT_ANIM);
}

void BossFightController::OnWrongLeftBossInput() {
    PlayFeedback("FeedbackLeftWrong");
}

void BossFightController::OnWrongRightBossInput() {
    PlayFeedback("FeedbackRightWrong");
}

void BossFightController::OnPlayerProgressAgainstBoss() {
    if (BossView* view = bossView.Get()) {
        view->OnPlayerProgressAgainstBoss();
    }
}

void BossFightController::OnPlayerFinishHim() {
    Inputs::Enabled = false;
    SetActive(HUD, false);
    if (engine::Animator* flash = screenFlash.Get()) {
        const bool soft = Prefs::Instance().GetBool(KEY_REDUCE_FLASHING, false);
        flash->Play(soft ? SCREEN_SOFT_FLASH_ANIM : SCREEN_FLASH_ANIM, 0, 0.0f);
    }
    if (engine::Animator* anim = sceneAnimator.Get()) {
        anim->Play(REPLAY_START_ANIM, 0, 0.0f);
    } else {
        SimulateAll();
    }
}

void BossFightController::OnBossFinishHim() {
    SetActive(HUD, false);
    if (BossView* view = bossView.Get()) {
        view->OnBossFinishHim();
    } else {
        StartWithoutView();
    }
}

void BossFightController::OnAnimationCompleted(const std::string& animName) {
    if (animName == BossView::ANIM_FINISHHIM_DIDOZ) {
        ProgressToNextLevel();
        GameEventManager::Instance().DispatchDefeatBoss(bossInfo ? bossInfo->SceneName
                                                                 : std::string());
        return;
    }
    SetActive(HUD, true);
}

void BossFightController::FinishBossLevel() {
    ProgressToNextLevel();
}

void BossFightController::ProgressToNextLevel() {
    if (leaving) {
        return;
    }
    leaving = true;
    GameInfo& info = GameProgression::Instance().CurrentGameInfo();
    info.Progress();
    GotoScene(info.CurrentLevelId == Constants::SUPER_LEVEL_ID ? Constants::SceneFinale
                                                               : Constants::SceneGame);
}

void BossFightController::SimulateAll() {
    if (BossView* view = bossView.Get()) {
        StartRoutine(view->SimulateWholeFight(REPLAY_TIME_PER_STEP, [this] { SimulationEnded(); }));
        return;
    }
    // Nothing to replay: the fight ends as Didoz's finishing animation would end it.
    SimulationEnded();
    OnAnimationCompleted(BossView::ANIM_FINISHHIM_DIDOZ);
}

void BossFightController::SimulationEnded() {
    if (engine::Animator* anim = Object().GetComponent<engine::Animator>()) {
        anim->SetTrigger(SIMULATE_ENDED_TRIGGER);
    }
}

void BossFightController::OnSavePrefs() {
    SetActive(dots, Prefs::Instance().GetBool(Constants::KEY_FAKE_BUTTONS, true));
}

void BossFightController::OnPauseMenuOpened() {
    engine::Time::SetTimeScale(0.0f);
}

void BossFightController::OnPauseMenuClosed() {
    engine::Time::SetTimeScale(1.0f);
}

} // namespace doorsworth
