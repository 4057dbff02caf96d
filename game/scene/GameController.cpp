#include "scene/GameController.h"

#include "scene/AnimationPictures.h"

#include "audio/AudioDidoz.h"
#include "audio/AudioManager.h"
#include "audio/AudioRoom.h"
#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "core/Prefs.h"
#include "input/InputAppleTV.h"
#include "input/InputGamepad.h"
#include "input/InputKeyboard.h"
#include "input/InputMouse.h"
#include "input/Inputs.h"
#include "model/Game.h"
#include "model/GameProgression.h"
#include "model/GameStats.h"
#include "model/Level.h"
#include "scene/CameraSize.h"
#include "scene/RoomResources.h"
#include "scene/RoomView.h"
#include "scene/SpriteExtensionLoader.h"
#include "scene/VisualTimer.h"
#include "ui/LoadingScreen.h"
#include "ui/Menus.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"

namespace doorsworth {

void GameController::Awake() {
    if (HUD) {
        HUD->SetActive(false);
    }
    // CurrentRoomFacts reads the table through RoomResources::Main, so it is published here,
    // before any room is drawn.
    RoomResources::SetMain(roomResources.Get());
    if (CameraSize::isWideScreen && roomResources) {
        SpriteExtensionLoader::LoadSpriteExtensionForGameRoom(*roomResources);
    }
    game = &Game::Start(GameProgression::Instance().CurrentGameInfo());
}

void GameController::Start() {
    if (HUD) {
        HUD->SetActive(true);
    }
    Inputs::Enabled = true;

    engine::GameObject* roomObject = Object().FindChild(ROOM_VIEW_PATH);
    currentRoomView = roomObject != nullptr ? roomObject->GetComponent<RoomView>() : nullptr;
    if (!currentRoomView) {
        engine::Log::Error("GameController: no RoomView at " + std::string(ROOM_VIEW_PATH));
    }
    level = game->CurrentLevel();

    Subscribe();

    soundStage_.Watch(currentRoomView.Get(), Object().FindChild(DIDOZ_PATH));
    SoundStage::SetCurrent(&soundStage_);
    // The room's sound players live on the kept audio object and remove themselves when the
    // next scene loads.
    engine::GameObject& audio = AudioManager::Instance().Object();
    audio.AddComponent<AudioDidoz>();
    audio.AddComponent<AudioRoom>();

    if (engine::Platform::Current() == engine::PlatformId::TvOS) {
        Object().AddComponent<InputAppleTV>();
    } else {
        Object().AddComponent<InputMouse>();
        Object().AddComponent<InputKeyboard>();
        Object().AddComponent<InputGamepad>();
    }

    animator = Object().GetComponent<engine::Animator>();
    if (!animator) {
        engine::Log::Error("GameController: no Animator on " + Object().Name());
    }

    if (currentRoomView && level != nullptr && level->CurrentRoom() != nullptr) {
        currentRoomView->Init(*level->CurrentRoom());
        if (LoadingScreen::InProgress() && engine::RenderSystem::Current() != nullptr) {
            // The loading screen covers the room until its pictures are ready, made on frames
            // of their own rather than all on the first one.
            engine::RenderSystem::Current()->HideWorldOf(&Object().OwnerScene());
            StartRoutine(ShowWhenPrepared());
        } else {
            // The first room's next, once this one is drawn and at rest.
            nextRoomWaiting = true;
        }
    }

    if (GameProgression::Instance().IsChallengeMode()) {
        timer = std::make_unique<GameTimer>();
        GiveTimerToView();
    }
    GameEventManager::Instance().DispatchGameSceneLoaded();
}

void GameController::Update() {
    if (nextRoomWaiting && animator && animator->CurrentStateName(0) == IDLE_ANIM) {
        PrepareNextRoom();
    }
    if (processInputs && !inputQueue.empty()) {
        const Door door = inputQueue.front();
        inputQueue.pop_front();
        SelectDoor(door);
    }
    if (timer) {
        timer->Tick(engine::Time::DeltaTime());
    }
}

engine::Routine GameController::ShowWhenPrepared() {
    // A frame first, so that the doors and Didoz show the pictures their animators give them.
    co_await engine::NextFrame();
    if (currentRoomView) {
        // One frame for each picture (they are uploaded one a frame) and one more: a count of
        // frames, not a wait on the rasterising thread, so that a seeded or replayed run plays
        // the same frames every time. Whatever is not ready by then is finished as it is drawn.
        const int pictures = currentRoomView->PrepareShown();
        for (int frame = 0; frame <= pictures; ++frame) {
            co_await engine::NextFrame();
        }
    }
    ShowWorld();
    // What is drawn stays while it is drawn; the room a door may lead to comes next, once this
    // one is at rest.
    nextRoomWaiting = true;
}

void GameController::ShowWorld() {
    engine::RenderSystem* render = engine::RenderSystem::Current();
    if (render != nullptr && render->HiddenScene() == &Object().OwnerScene()) {
        render->HideWorldOf(nullptr);
    }
}

void GameController::OnDestroy() {
    ShowWorld();
    if (SoundStage::Current() == &soundStage_) {
        SoundStage::SetCurrent(nullptr);
    }
    if (RoomResources::Main() == roomResources.Get()) {
        RoomResources::SetMain(nullptr);
    }
    connections_.Clear();
    auto& progression = GameProgression::Instance();
    auto& hub = GameEventManager::Instance();
    // A scene destroyed before its first frame has played nothing worth keeping.
    if (level != nullptr) {
        if (!progression.IsChallengeMode()) {
            progression.CurrentGameInfo().SaveProgress(level->ID(), level->MaxRoomReached());
            progression.SaveProgression();
        }
        if (progression.IsInfiniteMode()) {
            hub.DispatchGameCompleted(level->MaxRoomReached());
        }
    }
    hub.DispatchGameSceneDestroyed();
    engine::Time::SetTimeScale(1.0f);
}

void GameController::Subscribe() {
    auto& hub = GameEventManager::Instance();
    connections_.Add(hub.OnLeft.Subscribe(this, &GameController::OnLeftDoorSelected));
    connections_.Add(hub.OnRight.Subscribe(this, &GameController::OnRightDoorSelected));
    connections_.Add(
        hub.OnCurrentRoomTransition.Subscribe(this, &GameController::OnCurrentRoomTransition));
    connections_.Add(hub.OnLevelCompleted.Subscribe(this, &GameController::OnLevelCompleted));
    connections_.Add(
        hub.OnAnimationCompleted.Subscribe(this, &GameController::OnAnimationCompleted));
    connections_.Add(hub.OnPauseMenuOpened.Subscribe(this, &GameController::OnPauseMenuOpened));
    connections_.Add(hub.OnPauseMenuClosed.Subscribe(this, &GameController::OnPauseMenuClosed));
    connections_.Add(hub.OnChallengeModeTimerFinished.Subscribe(
        this, &GameController::OnChallengeModeTimerFinished));
    connections_.Add(hub.OnRestartTimer.Subscribe(this, &GameController::RestartChallengeTimer));
}

// Layer 0 and time 0.0f put the state at its first frame. Without an animator nothing plays, so no
// state end would follow to move the level.
void GameController::PlayFromStart(const std::string& state) {
    if (animator) {
        animator->Play(state, 0, 0.0f);
    }
}

void GameController::GiveTimerToView() {
    if (visualTimer) {
        visualTimer->SetTimer(timer.get());
    }
}

void GameController::SelectDoor(Door door) {
    if (level == nullptr || level->CurrentRoom() == nullptr) {
        engine::Log::Error("GameController: a door chosen with no room to test it against");
        return;
    }
    // A player quicker than the dark: the next room is made ready while this door opens.
    if (nextRoomWaiting) {
        PrepareNextRoom();
    }
    // The counters a press changes (which door, right or wrong) are saved as one change.
    Prefs::Group saveOnce(Prefs::Instance());
    GameStats::Instance().OnDoorSelected(door);
    const std::string state =
        door == Door::Left ? Constants::LEFT_DOOR_ANIM : Constants::RIGHT_DOOR_ANIM;
    soundStage_.SetChosenDoor(door);
    auto& hub = GameEventManager::Instance();

    // While a door opens the level has not moved on yet: it does when that state ends.
    const std::string running = animator ? animator->CurrentStateName(0) : std::string();
    const bool busy = running == Constants::LEFT_DOOR_ANIM || running == Constants::RIGHT_DOOR_ANIM;

    if (busy) {
        if (IsLastRoom()) {
            // The running animation finishes the floor; nothing more is taken.
            processInputs = false;
            return;
        }
        if (animator) {
            animator->Stop();
        }
        hub.DispatchAnimationSkipped();
        const Room* next = level->NextRoom();
        if (next != nullptr && next->IsDoorValid(door)) {
            hub.DispatchCorrectDoorSelected(door, next->ID());
            // Ends the running door state, whose callback moves the level on first.
            PlayFromStart(state);
            return;
        }
    } else if (level->CurrentRoom()->IsDoorValid(door)) {
        hub.DispatchCorrectDoorSelected(door, level->CurrentRoom()->ID());
        if (IsLastRoom()) {
            processInputs = false;
        }
        PlayFromStart(state);
        return;
    }

    hub.DispatchWrongDoorSelected();
    // The scare plays while the first room is made ready.
    if (currentRoomView && !level->Rooms().empty()) {
        currentRoomView->PrepareRoom(*level->Rooms().front());
    }
    processInputs = false;
    PlayFromStart(state + WRONG_DOOR_ANIM_SUFFIX);
}

RoomFacts GameController::CurrentRoomFacts() const {
    RoomFacts facts;
    if (game != nullptr && game->CurrentLevel() != nullptr) {
        facts.levelId = game->CurrentLevel()->ID();
    }
    if (const RoomView* view = CurrentRoomView()) {
        facts.decorationName = view->DecorationName();
        facts.wrongDoorName = view->WrongDoorName();
    }
    // Each group of facts is filled only if its source exists; otherwise the defaults of RoomFacts
    // remain.
    if (const RoomResources* resources = RoomResources::Main()) {
        facts.decorationCount = static_cast<int>(resources->CenterDecorations.size());
        facts.wrongDoorCount = static_cast<int>(resources->WrongDoors.size());
    }
    return facts;
}

bool GameController::IsLastRoom() const {
    const auto& progression = GameProgression::Instance();
    // These two modes have no final room, so a correct door there never closes the input.
    if (progression.IsInfiniteMode() || progression.IsChallengeMode()) {
        return false;
    }
    if (level == nullptr || level->CurrentRoom() == nullptr) {
        return false;
    }
    // IDs count from 0: with 10 rooms, ID 9 gives 10 >= 10 and is the last, while ID 8 gives 9 >=
    // 10 and is not.
    return level->CurrentRoom()->ID() + 1 >= static_cast<int>(level->Rooms().size());
}

void GameController::StopTime() {
    engine::Time::SetTimeScale(0.0f);
}

void GameController::ResumeTime() {
    engine::Time::SetTimeScale(1.0f);
}

void GameController::OnLeftDoorSelected() {
    inputQueue.push_back(Door::Left);
}

void GameController::OnRightDoorSelected() {
    inputQueue.push_back(Door::Right);
}

void GameController::OnCurrentRoomTransition(int roomID) {
    if (currentRoomView && level != nullptr && level->CurrentRoom() != nullptr) {
        currentRoomView->CleanRoom();
        currentRoomView->Init(*level->CurrentRoom());
        // Not now, under the dark, but once the room is at rest: making the next room's
        // pictures ready would lengthen the frames that lift the dark.
        nextRoomWaiting = true;
    }
    if (roomID == 0) {
        inputQueue.clear();
        processInputs = true;
    }
    GameEventManager::Instance().DispatchCurrentRoomTransitionCompleted(roomID);
}

void GameController::PrepareNextRoom() {
    nextRoomWaiting = false;
    // A right door leads to the next room; a wrong one has its own time to prepare the first.
    // Didoz's steps through either door come with it.
    if (currentRoomView && level != nullptr && level->NextRoom() != nullptr) {
        currentRoomView->PrepareRoom(
            *level->NextRoom(),
            animator ? AnimationPictures(*animator,
                                         {Constants::LEFT_DOOR_ANIM, Constants::RIGHT_DOOR_ANIM})
                     : std::vector<engine::TextureCache::Request>{});
    }
}

void GameController::OnLevelCompleted(int levelID) {
    // The super level has no boss fight after it; the clock is stopped and the scene stays in
    // place.
    if (levelID == Constants::SUPER_LEVEL_ID) {
        engine::Time::SetTimeScale(0.0f);
        return;
    }
    Menus::GotoScene(Constants::SceneBossFight);
}

void GameController::OnAnimationCompleted(const std::string& animName) {
    if (animName == Constants::LEFT_DOOR_ANIM || animName == Constants::RIGHT_DOOR_ANIM) {
        OnCorrectDoorSelected();
    }
}

void GameController::OnPauseMenuOpened() {
    engine::Time::SetTimeScale(0.0f);
    if (doorsworth::Game* current = Game::CurrentGame()) {
        current->GameWasPaused = true;
    }
}

void GameController::OnPauseMenuClosed() {
    engine::Time::SetTimeScale(1.0f);
}

void GameController::OnChallengeModeTimerFinished() {
    engine::Time::SetTimeScale(0.0f);
    // Time is up: a door chosen now would count in the statistics and start an animation the
    // stopped clock never plays. The results screen's restart goes back to room 0, which takes
    // choices again.
    processInputs = false;
    inputQueue.clear();
    // With no level to ask, the run is still reported as completed, with a best of 0.
    int best = 0;
    if (doorsworth::Game* current = Game::CurrentGame(); current && current->CurrentLevel()) {
        best = current->CurrentLevel()->MaxRoomReached();
    }
    GameEventManager::Instance().DispatchGameCompleted(best);
}

void GameController::RestartChallengeTimer() {
    // The assignment frees the old timer, and the view works with a plain pointer to it, so the
    // new one must be handed over straight away.
    timer = std::make_unique<GameTimer>();
    GiveTimerToView();
    // The clock was stopped when the time ran out; the new countdown would stand still without
    // this.
    engine::Time::SetTimeScale(1.0f);
}

void GameController::TriggerDidozFootstep() {
    GameEventManager::Instance().DispatchDidozFootstep();
}

void GameController::TriggerOpenDoor() {
    GameEventManager::Instance().DispatchDoorOpen();
}

void GameController::TriggerDidozAfraid() {
    GameEventManager::Instance().DispatchDidozAfraid();
}

void GameController::OnWrongDoorSelected() {
    if (level != nullptr) {
        level->OnWrongDoorSelected();
    }
}

// Advances the level. OnAnimationCompleted calls it when a correct door's state ends, and it is
// also registered as an operation.
void GameController::OnCorrectDoorSelected() {
    if (level != nullptr) {
        level->OnCorrectDoorSelected();
    }
}

void GameController::Describe(engine::TypeBuilder<GameController> type) {
    using C = GameController;
    // The four state names are exactly those SelectDoor can play. StopTime and ResumeTime are
    // static, so lambdas adapt them to the operation signature.
    type.Field("roomResources", &C::roomResources)
        .Field("HUD", &C::HUD)
        .Field("visualTimer", &C::visualTimer)
        .Field("defaultMenu", &C::defaultMenu)
        .UsesAnimator("", engine::AnimatorName::State,
                      {Constants::LEFT_DOOR_ANIM, Constants::RIGHT_DOOR_ANIM,
                       std::string(Constants::LEFT_DOOR_ANIM) + WRONG_DOOR_ANIM_SUFFIX,
                       std::string(Constants::RIGHT_DOOR_ANIM) + WRONG_DOOR_ANIM_SUFFIX})
        .Operation("TriggerDidozFootstep", &C::TriggerDidozFootstep)
        .Operation("TriggerOpenDoor", &C::TriggerOpenDoor)
        .Operation("TriggerDidozAfraid", &C::TriggerDidozAfraid)
        .Operation("OnWrongDoorSelected", &C::OnWrongDoorSelected)
        .Operation("OnCorrectDoorSelected", &C::OnCorrectDoorSelected)
        .Operation("StopTime", [](C&, const engine::OperationArg&) { C::StopTime(); })
        .Operation("ResumeTime", [](C&, const engine::OperationArg&) { C::ResumeTime(); });
}

} // namespace doorsworth
