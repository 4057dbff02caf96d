#pragma once

#include "audio/BossAudioTable.h"
#include "boss/Boss.h"
#include "boss/BossInfo.h"
#include "boss/BossResources.h"
#include "core/EventConnection.h"
#include "core/Step.h"
#include "input/DefaultMenuSource.h"

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <optional>
#include <string>

namespace doorsworth {

class AudioBoss;
class BossView;

// The driver of the "Boss" scene, on its "Scene" object. It takes the boss of the current
// level from the boss table, draws the boss's hidden sequence from the profile's seed, loads
// the boss's own scene added to this one and starts its intro; then it hands every left and
// right command to the rules, plays the feedback of each step and, once the whole sequence is
// found, the flash and the replay. Didoz's finishing blow moves the game info to the next
// level and leaves for the next floor or the finale; the progression is saved when the scene
// ends, however it ends.
//
// The references are set up with the scene and point into it; the boss view lives in the
// boss's scene, which goes with this one.
class BossFightController : public engine::Component, public DefaultMenuSource {
public:
    static constexpr const char* FEEDBACK_LEFT_ANIM = "FeedbackLeft";
    static constexpr const char* FEEDBACK_RIGHT_ANIM = "FeedbackRight";
    static constexpr const char* WRONG_INPUT_ANIM_SUFFIX = "Wrong";
    static constexpr const char* SCREEN_FLASH_ANIM = "Flash";
    // The flash for players who asked for less flashing: one slow, soft fade.
    static constexpr const char* SCREEN_SOFT_FLASH_ANIM = "SoftFlash";
    static constexpr const char* REPLAY_START_ANIM = "ReplayStart";
    static constexpr const char* SIMULATE_ENDED_TRIGGER = "SimulateEnded";
    static constexpr const char* KEY_REDUCE_FLASHING = "reduceFlashing";
    static constexpr float REPLAY_TIME_PER_STEP = 0.25f;
    static constexpr float FADE_WAIT_AFTER_FAILURE = 0.55f;

    static void Describe(engine::TypeBuilder<BossFightController> type);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::GameObject* DefaultMenu() const override { return defaultMenu.Get(); }
    const BossInfo* GetLevelBossInfo(int levelID) const;
    const BossInfo* GetCurrentBossInfo() const { return bossInfo ? &*bossInfo : nullptr; }
    engine::Routine LoadBossScene(BossInfo info);

    void OnLeft();
    void OnRight();
    void OnCorrectLeftBossInput();
    void OnCorrectRightBossInput();
    void OnWrongLeftBossInput();
    void OnWrongRightBossInput();
    void OnPlayerProgressAgainstBoss();
    void OnPlayerFinishHim();
    void OnBossFinishHim();
    void OnAnimationCompleted(const std::string& animName);
    void FinishBossLevel();
    void ProgressToNextLevel();
    void SimulateAll();
    void SimulationEnded();
    void OnSavePrefs();
    void OnPauseMenuOpened();
    void OnPauseMenuClosed();

    const doorsworth::Boss* Boss() const { return boss ? &*boss : nullptr; }
    BossView* View() const { return bossView.Get(); }
    const BossResources& Resources() const { return resources; }
    bool Leaving() const { return leaving; }

    // Editor data. The table is read from its resource path ("Bosses/BossResources").
    std::shared_ptr<const BossResources> bossResources;
    engine::Weak<engine::GameObject> defaultMenu;
    engine::Weak<engine::Animator> feedback;
    engine::Weak<engine::Animator> screenFlash;
    engine::Weak<engine::Animator> sceneAnimator;
    engine::Weak<engine::GameObject> canvas;
    engine::Weak<engine::GameObject> HUD;
    engine::Weak<engine::GameObject> dots;

private:
    void Subscribe();
    void SetActive(const engine::Weak<engine::GameObject>& object, bool active);
    void PlayFeedback(const char* state);
    // A fight that the data cannot show still has to be winnable.
    void StartWithoutView();
    int ClampedSteps(int nbSteps, int poses) const;

    BossResources resources;
    BossAudioTable audioTable;
    std::optional<BossInfo> bossInfo;
    std::optional<doorsworth::Boss> boss;
    int levelID = 0;
    int seed = 0;
    engine::Weak<BossView> bossView;
    engine::Weak<AudioBoss> audioBoss;
    EventConnections connections_;
    bool leaving = false;
};

} // namespace doorsworth
