#pragma once

#include "core/Door.h"
#include "core/GameType.h"

#include <string>

// Every event of the game, one line each: EVENT(Name, (parameters), (arguments)). The hub makes
// from each line its slot `OnName` and its operation `DispatchName(parameters)`, and the test
// recorder writes the event down as "OnName(arguments)". Adding an event is adding its line
// here; an argument of a new type also needs its text in the test recorder.
//
// Events nothing fires or handles yet keep their line so that the set of events stays one list.
#define DOORSWORTH_GAME_EVENTS(EVENT)                                                              \
    EVENT(Left, (), ())                                                                            \
    EVENT(Right, (), ())                                                                           \
    EVENT(CorrectDoorSelected, (Door door, int roomID), (door, roomID))                            \
    EVENT(MenuLeft, (), ())                                                                        \
    EVENT(MenuRight, (), ())                                                                       \
    EVENT(MenuUp, (), ())                                                                          \
    EVENT(MenuDown, (), ())                                                                        \
    EVENT(WrongDoorSelected, (), ())                                                               \
    EVENT(CurrentRoomTransitionCompleted, (int roomID), (roomID))                                  \
    EVENT(CurrentRoomTransition, (int roomID), (roomID))                                           \
    EVENT(LevelCompleted, (int levelID), (levelID))                                                \
    EVENT(GameCompleted, (int roomID), (roomID))                                                   \
    EVENT(PlayerProgressAgainstBoss, (), ())                                                       \
    EVENT(PlayerFinishHim, (), ())                                                                 \
    EVENT(BossFinishHim, (), ())                                                                   \
    EVENT(GameSceneLoaded, (), ())                                                                 \
    EVENT(PauseMenuOpened, (), ())                                                                 \
    EVENT(PauseMenuClosed, (), ())                                                                 \
    EVENT(ChallengeModeTimerFinished, (), ())                                                      \
    EVENT(AnimationCompleted, (const std::string& animName), (animName))                           \
    EVENT(BossIntroAnimationEnded, (int level), (level))                                           \
    EVENT(DidozFootstep, (), ())                                                                   \
    EVENT(DidozAfraid, (), ())                                                                     \
    EVENT(DoorOpen, (), ())                                                                        \
    EVENT(BossFail, (), ())                                                                        \
    EVENT(BossHit, (), ())                                                                         \
    EVENT(BossIntro, (), ())                                                                       \
    EVENT(DidozLastHitBoss, (), ())                                                                \
    EVENT(DidozDeath, (), ())                                                                      \
    EVENT(NewGame, (GameType gameType), (gameType))                                                \
    EVENT(ContinueGame, (GameType gameType), (gameType))                                           \
    EVENT(LaunchGame, (), ())                                                                      \
    EVENT(UpdateSessionDuration, (), ())                                                           \
    EVENT(DefeatBoss, (const std::string& bossName), (bossName))                                   \
    EVENT(GameSceneDestroyed, (), ())                                                              \
    EVENT(CorrectLeftBossInput, (), ())                                                            \
    EVENT(WrongLeftBossInput, (), ())                                                              \
    EVENT(CorrectRightBossInput, (), ())                                                           \
    EVENT(WrongRightBossInput, (), ())                                                             \
    EVENT(PressSelectedButton, (), ())                                                             \
    EVENT(SelectPreviousMenuItem, (), ())                                                          \
    EVENT(SelectNextMenuItem, (), ())                                                              \
    EVENT(AnimationSkipped, (), ())                                                                \
    EVENT(GooglePlayLogin, (), ())                                                                 \
    EVENT(GooglePlayLogout, (), ())                                                                \
    EVENT(RestartTimer, (), ())                                                                    \
    EVENT(LanguageChanged, (), ())
