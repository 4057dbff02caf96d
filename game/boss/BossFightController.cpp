/*
 * Runs a boss fight from the choice of the boss to the departure for the next scene. Awake
 * publishes the boss and audio tables; Start picks the boss, builds its rules and subscribes to
 * the hub; the LoadBossScene routine then finds the view and adds the inputs. Left and right
 * commands go to the rules, whose outcomes come back through the hub and drive the feedback, the
 * view and the HUD. A fight without a view can still be played and won. Winning ends in
 * ProgressToNextLevel, which acts only once.
 */
#include "boss/BossFightController.h"

#include "audio/AudioBoss.h"
#include "boss/BossView.h"
#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "core/Prefs.h"
#include "input/InputAppleTV.h"
#include "input/InputGamepad.h"
#include "input/InputKeyboard.h"
#include "input/InputMouse.h"
#include "input/Inputs.h"
#include "model/GameProgression.h"
#include "scene/CameraSize.h"
#include "scene/SpriteExtensionLoader.h"
#include "ui/Menus.h"
#include "ui/ScreenFader.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace doorsworth {

void BossFightController::Awake() {
    if (bossResources) {
        // This is a copy, so the tables published below live in this component and last until
        // OnDestroy withdraws them.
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
    // The canvas returns once LoadBossScene has looked for the boss; the HUD waits longer, until
    // an animation completes or StartWithoutView shows it.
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
    // The number of poses is not known before the boss's scene loads, so the count is passed twice
    // and only the lower limit can apply here. LoadBossScene compares it with the poses later.
    bossInfo->NbSteps = ClampedSteps(bossInfo->NbSteps, bossInfo->NbSteps);
    seed = BossSeed(info.Seed, levelID);
    boss.emplace(bossInfo->NbSteps, seed);

    // Applies the saved setting now, since the subscription made next only brings later saves.
    OnSavePrefs();
    Subscribe();
    StartRoutine(LoadBossScene(*bossInfo));
}

void BossFightController::OnDestroy() {
    // Cleared only while it is still this controller's table, so that another controller that has
    // already published its own keeps it.
    if (BossResources::Main() == &resources) {
        BossResources::SetMain(nullptr);
    }
    if (BossAudioTable::Main() == &audioTable) {
        BossAudioTable::SetMain(nullptr);
    }
    connections_.Clear();
    // A scene destroyed before it started has no fight to save.
    if (boss) {
        GameProgression::Instance().SaveProgression();
    }
    // Pausing sets the scale to 0, and a scene left while paused may not get the closing event;
    // without this line the next scene would stand still.
    engine::Time::SetTimeScale(1.0f);
}

// Each subscription is held in connections_, so one Clear in OnDestroy drops them all. A new
// handler must be added the same way, or it could be called on a destroyed controller.
void BossFightController::Subscribe() {
    using C = BossFightController;
    auto& hub = GameEventManager::Instance();
    connections_.Add(hub.OnLeft.Subscribe(this, &C::OnLeft));
    connections_.Add(hub.OnRight.Subscribe(this, &C::OnRight));
    connections_.Add(hub.OnPlayerFinishHim.Subscribe(this, &C::OnPlayerFinishHim));
    connections_.Add(
        hub.OnPlayerProgressAgainstBoss.Subscribe(this, &C::OnPlayerProgressAgainstBoss));
    connections_.Add(hub.OnBossFinishHim.Subscribe(this, &C::OnBossFinishHim));
    connections_.Add(hub.OnAnimationCompleted.Subscribe(this, &C::OnAnimationCompleted));
    connections_.Add(hub.OnCorrectLeftBossInput.Subscribe(this, &C::OnCorrectLeftBossInput));
    connections_.Add(hub.OnCorrectRightBossInput.Subscribe(this, &C::OnCorrectRightBossInput));
    connections_.Add(hub.OnWrongLeftBossInput.Subscribe(this, &C::OnWrongLeftBossInput));
    connections_.Add(hub.OnWrongRightBossInput.Subscribe(this, &C::OnWrongRightBossInput));
    connections_.Add(hub.OnPauseMenuOpened.Subscribe(this, &C::OnPauseMenuOpened));
    connections_.Add(hub.OnPauseMenuClosed.Subscribe(this, &C::OnPauseMenuClosed));
    connections_.Add(Prefs::Instance().OnSave.Subscribe(this, &C::OnSavePrefs));
}

const BossInfo* BossFightController::GetLevelBossInfo(int level) const {
    return resources.GetLevelBossInfo(level);
}

// Takes the smaller count, then raises it to MIN_STEPS if it falls below, and logs either change.
// For example, 8 steps with 6 poses give 6, provided MIN_STEPS is no higher. bossInfo must be set
// before the call, because the log lines read its SceneName.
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

// The info is taken by value because the routine outlives the call and needs its own copy across
// the wait. A corrected step count goes to the bossInfo member instead, which is what
// GetCurrentBossInfo returns.
engine::Routine BossFightController::LoadBossScene(BossInfo info) {
    const bool requested =
        !info.SceneName.empty() &&
        engine::SceneManager::LoadScene(info.SceneName, engine::LoadSceneMode::Additive);
    // The boss object is looked up a frame after the load is requested, which gives the added
    // scene time to put its objects in place.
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
            // Rebuilding draws a sequence of the new length from the same seed and puts the index
            // back to 0, before Init hands the same step count to the view.
            boss.emplace(bossInfo->NbSteps, seed);
        }
        bossView->Init(*bossInfo);
        bossView->PlayIntro();
    }
    SetActive(canvas, true);

    // The input components are added only now, when the step count is settled, so they cannot send
    // a command to a sequence that is about to be replaced.
    if (engine::Platform::Current() == engine::PlatformId::TvOS) {
        Object().AddComponent<InputAppleTV>();
    } else {
        Object().AddComponent<InputMouse>();
        Object().AddComponent<InputKeyboard>();
        // A player with only a pad fights with its d-pad or stick, as in the rooms.
        Object().AddComponent<InputGamepad>();
    }

    // The audio is looked up even when the object has no BossView, so an unseen fight can still be
    // heard.
    if (object != nullptr) {
        audioBoss = object->GetComponent<AudioBoss>();
    }
    if (AudioBoss* audio = audioBoss.Get()) {
        audio->InitAudio();
    }
    // Without a view there is no intro whose completion would show the HUD, so the fight opens at
    // once.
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

// Only the rules judge the step; the feedback, progress and finish handlers below react to the
// events that follow.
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

// Input is closed first, so no further step reaches the rules during the flash and the replay.
// With a scene animator, the next stage is left to its ReplayStart state; without one, SimulateAll
// is called directly so that the fight still ends.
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

// With a view, the HUD stays hidden until an animation completes. Without one, StartWithoutView
// shows it again straight away, so the player can make another attempt.
void BossFightController::OnBossFinishHim() {
    SetActive(HUD, false);
    if (BossView* view = bossView.Get()) {
        view->OnBossFinishHim();
    } else {
        StartWithoutView();
    }
    if (ScreenFader* fader = ScreenFader::CurrentFader()) {
        fader->StartFade(FADE_WAIT_AFTER_FAILURE);
    }
}

// Didoz's finishing blow ends the level; any other animation name just brings the HUD back.
void BossFightController::OnAnimationCompleted(const std::string& animName) {
    if (animName == BossView::ANIM_FINISHHIM_DIDOZ) {
        ProgressToNextLevel();
        // The game info has already moved on by now, so the beaten boss is named by its scene and
        // not through the current level.
        GameEventManager::Instance().DispatchDefeatBoss(bossInfo ? bossInfo->SceneName
                                                                 : std::string());
        return;
    }
    SetActive(HUD, true);
}

void BossFightController::FinishBossLevel() {
    ProgressToNextLevel();
}

// Both the finishing animation and the FinishBossLevel operation lead here. The flag lets only the
// first through; a second call would advance the game info again and skip a level.
void BossFightController::ProgressToNextLevel() {
    if (leaving) {
        return;
    }
    leaving = true;
    GameInfo& info = GameProgression::Instance().CurrentGameInfo();
    info.Progress();
    // The level id is read after Progress, so the level ahead decides between the finale and the
    // next floor.
    Menus::GotoScene(info.CurrentLevelId == Constants::SUPER_LEVEL_ID ? Constants::SceneFinale
                                                                      : Constants::SceneGame);
}

void BossFightController::SimulateAll() {
    if (BossView* view = bossView.Get()) {
        // The view gets SimulationEnded as a callback, and the level is not advanced here: that
        // waits for the finishing animation to be reported to OnAnimationCompleted.
        StartRoutine(view->SimulateWholeFight(REPLAY_TIME_PER_STEP, [this] { SimulationEnded(); }));
        return;
    }
    // Nothing to replay: the fight ends as Didoz's finishing animation would end it.
    SimulationEnded();
    OnAnimationCompleted(BossView::ANIM_FINISHHIM_DIDOZ);
}

// The trigger goes to the animator on the controller's own object, not to the sceneAnimator field,
// and is skipped when there is none.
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

// Awake reads the table pointer that the asset setter fills, so the fields must be applied before
// Awake runs. The two operations can be called by name, which makes their names part of the scene
// data's contract.
void BossFightController::Describe(engine::TypeBuilder<BossFightController> type) {
    using C = BossFightController;
    type.Asset("bossResources", BossResources::RESOURCE_KIND,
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

} // namespace doorsworth
