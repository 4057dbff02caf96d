#pragma once

#include "core/Door.h"
#include "core/EventSlot.h"
#include "core/GameType.h"

#include <string>

namespace doorsworth {

// The process-wide hub through which the game's pieces tell each other what happened. A
// publisher calls the Dispatch operation of an event; every handler subscribed to that event's
// slot runs inside the call, in subscription order (see EventSlot for the rules on duplicates,
// removal and changes during a dispatch). Nobody has to listen.
//
//     auto& hub = GameEventManager::Instance();
//     hub.OnLeft.Subscribe(this, &GameController::OnLeftDoorSelected);
//     hub.DispatchLeft();
//     hub.OnLeft.Unsubscribe(this, &GameController::OnLeftDoorSelected);
//
// Main thread only. Services subscribe in their constructors and unsubscribe in their
// destructors; scene components subscribe when created or first activated and unsubscribe
// when destroyed.
class GameEventManager {
public:
    // Created on first use and kept until the process ends (never destroyed, so services may
    // unsubscribe from their own destructors at exit).
    static GameEventManager& Instance();
    // Tests only: empties every slot, as if the process had just started.
    static void ResetInstance();

    GameEventManager(const GameEventManager&) = delete;
    GameEventManager& operator=(const GameEventManager&) = delete;

    // One slot per event. Events nothing fires or handles yet keep their slot so that the set
    // of events stays one list.
    EventSlot<> OnLeft;
    EventSlot<> OnRight;
    EventSlot<Door, int> OnCorrectDoorSelected;
    EventSlot<> OnMenuLeft;
    EventSlot<> OnMenuRight;
    EventSlot<> OnMenuUp;
    EventSlot<> OnMenuDown;
    EventSlot<> OnWrongDoorSelected;
    EventSlot<int> OnCurrentRoomTransitionCompleted;
    EventSlot<int> OnCurrentRoomTransition;
    EventSlot<int> OnLevelCompleted;
    EventSlot<int> OnGameCompleted;
    EventSlot<> OnPlayerProgressAgainstBoss;
    EventSlot<> OnPlayerFinishHim;
    EventSlot<> OnBossFinishHim;
    EventSlot<> OnGameSceneLoaded;
    EventSlot<> OnPauseMenuOpened;
    EventSlot<> OnPauseMenuClosed;
    EventSlot<> OnChallengeModeTimerFinished;
    EventSlot<const std::string&> OnAnimationCompleted;
    EventSlot<int> OnBossIntroAnimationEnded;
    EventSlot<> OnDidozFootstep;
    EventSlot<> OnDidozAfraid;
    EventSlot<> OnDoorOpen;
    EventSlot<> OnBossFail;
    EventSlot<> OnBossHit;
    EventSlot<> OnBossIntro;
    EventSlot<> OnDidozLastHitBoss;
    EventSlot<> OnDidozDeath;
    EventSlot<GameType> OnNewGame;
    EventSlot<GameType> OnContinueGame;
    EventSlot<> OnLaunchGame;
    EventSlot<> OnUpdateSessionDuration;
    EventSlot<const std::string&> OnDefeatBoss;
    EventSlot<> OnGameSceneDestroyed;
    EventSlot<> OnCorrectLeftBossInput;
    EventSlot<> OnWrongLeftBossInput;
    EventSlot<> OnCorrectRightBossInput;
    EventSlot<> OnWrongRightBossInput;
    EventSlot<> OnPressSelectedButton;
    EventSlot<> OnSelectPreviousMenuItem;
    EventSlot<> OnSelectNextMenuItem;
    EventSlot<> OnAnimationSkipped;
    EventSlot<> OnGooglePlayLogin;
    EventSlot<> OnGooglePlayLogout;
    EventSlot<> OnRestartTimer;

    void DispatchLeft();
    void DispatchRight();
    void DispatchCorrectDoorSelected(Door door, int roomID);
    void DispatchMenuLeft();
    void DispatchMenuRight();
    void DispatchMenuUp();
    void DispatchMenuDown();
    void DispatchWrongDoorSelected();
    void DispatchCurrentRoomTransitionCompleted(int roomID);
    void DispatchCurrentRoomTransition(int roomID);
    void DispatchLevelCompleted(int levelID);
    void DispatchGameCompleted(int roomID);
    void DispatchPlayerProgressAgainstBoss();
    void DispatchPlayerFinishHim();
    void DispatchBossFinishHim();
    void DispatchGameSceneLoaded();
    void DispatchPauseMenuOpened();
    void DispatchPauseMenuClosed();
    void DispatchChallengeModeTimerFinished();
    void DispatchAnimationCompleted(const std::string& animName);
    void DispatchBossIntroAnimationEnded(int level);
    void DispatchDidozFootstep();
    void DispatchDidozAfraid();
    void DispatchDoorOpen();
    void DispatchBossFail();
    void DispatchBossHit();
    void DispatchBossIntro();
    void DispatchDidozLastHitBoss();
    void DispatchDidozDeath();
    void DispatchNewGame(GameType gameType);
    void DispatchContinueGame(GameType gameType);
    void DispatchLaunchGame();
    void DispatchUpdateSessionDuration();
    void DispatchDefeatBoss(const std::string& bossName);
    void DispatchGameSceneDestroyed();
    void DispatchCorrectLeftBossInput();
    void DispatchWrongLeftBossInput();
    void DispatchCorrectRightBossInput();
    void DispatchWrongRightBossInput();
    void DispatchPressSelectedButton();
    void DispatchSelectPreviousMenuItem();
    void DispatchSelectNextMenuItem();
    void DispatchAnimationSkipped();
    void DispatchGooglePlayLogin();
    void DispatchGooglePlayLogout();
    void DispatchRestartTimer();

private:
    GameEventManager() = default;
    GameEventManager(GameEventManager&&) = default;
    GameEventManager& operator=(GameEventManager&&) = default;
};

} // namespace doorsworth
