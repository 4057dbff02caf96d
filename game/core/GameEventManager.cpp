#include "core/GameEventManager.h"

namespace doorsworth {

GameEventManager& GameEventManager::Instance() {
    static GameEventManager* const instance = new GameEventManager();
    return *instance;
}

void GameEventManager::ResetInstance() {
    Instance() = GameEventManager();
}

void GameEventManager::DispatchLeft() {
    OnLeft.Invoke();
}
void GameEventManager::DispatchRight() {
    OnRight.Invoke();
}
void GameEventManager::DispatchCorrectDoorSelected(Door door, int roomID) {
    OnCorrectDoorSelected.Invoke(door, roomID);
}
void GameEventManager::DispatchMenuLeft() {
    OnMenuLeft.Invoke();
}
void GameEventManager::DispatchMenuRight() {
    OnMenuRight.Invoke();
}
void GameEventManager::DispatchMenuUp() {
    OnMenuUp.Invoke();
}
void GameEventManager::DispatchMenuDown() {
    OnMenuDown.Invoke();
}
void GameEventManager::DispatchWrongDoorSelected() {
    OnWrongDoorSelected.Invoke();
}
void GameEventManager::DispatchCurrentRoomTransitionCompleted(int roomID) {
    OnCurrentRoomTransitionCompleted.Invoke(roomID);
}
void GameEventManager::DispatchCurrentRoomTransition(int roomID) {
    OnCurrentRoomTransition.Invoke(roomID);
}
void GameEventManager::DispatchLevelCompleted(int levelID) {
    OnLevelCompleted.Invoke(levelID);
}
void GameEventManager::DispatchGameCompleted(int roomID) {
    OnGameCompleted.Invoke(roomID);
}
void GameEventManager::DispatchPlayerProgressAgainstBoss() {
    OnPlayerProgressAgainstBoss.Invoke();
}
void GameEventManager::DispatchPlayerFinishHim() {
    OnPlayerFinishHim.Invoke();
}
void GameEventManager::DispatchBossFinishHim() {
    OnBossFinishHim.Invoke();
}
void GameEventManager::DispatchGameSceneLoaded() {
    OnGameSceneLoaded.Invoke();
}
void GameEventManager::DispatchPauseMenuOpened() {
    OnPauseMenuOpened.Invoke();
}
void GameEventManager::DispatchPauseMenuClosed() {
    OnPauseMenuClosed.Invoke();
}
void GameEventManager::DispatchChallengeModeTimerFinished() {
    OnChallengeModeTimerFinished.Invoke();
}
void GameEventManager::DispatchAnimationCompleted(const std::string& animName) {
    OnAnimationCompleted.Invoke(animName);
}
void GameEventManager::DispatchBossIntroAnimationEnded(int level) {
    OnBossIntroAnimationEnded.Invoke(level);
}
void GameEventManager::DispatchDidozFootstep() {
    OnDidozFootstep.Invoke();
}
void GameEventManager::DispatchDidozAfraid() {
    OnDidozAfraid.Invoke();
}
void GameEventManager::DispatchDoorOpen() {
    OnDoorOpen.Invoke();
}
void GameEventManager::DispatchBossFail() {
    OnBossFail.Invoke();
}
void GameEventManager::DispatchBossHit() {
    OnBossHit.Invoke();
}
void GameEventManager::DispatchBossIntro() {
    OnBossIntro.Invoke();
}
void GameEventManager::DispatchDidozLastHitBoss() {
    OnDidozLastHitBoss.Invoke();
}
void GameEventManager::DispatchDidozDeath() {
    OnDidozDeath.Invoke();
}
void GameEventManager::DispatchNewGame(GameType gameType) {
    OnNewGame.Invoke(gameType);
}
void GameEventManager::DispatchContinueGame(GameType gameType) {
    OnContinueGame.Invoke(gameType);
}
void GameEventManager::DispatchLaunchGame() {
    OnLaunchGame.Invoke();
}
void GameEventManager::DispatchUpdateSessionDuration() {
    OnUpdateSessionDuration.Invoke();
}
void GameEventManager::DispatchDefeatBoss(const std::string& bossName) {
    OnDefeatBoss.Invoke(bossName);
}
void GameEventManager::DispatchGameSceneDestroyed() {
    OnGameSceneDestroyed.Invoke();
}
void GameEventManager::DispatchCorrectLeftBossInput() {
    OnCorrectLeftBossInput.Invoke();
}
void GameEventManager::DispatchWrongLeftBossInput() {
    OnWrongLeftBossInput.Invoke();
}
void GameEventManager::DispatchCorrectRightBossInput() {
    OnCorrectRightBossInput.Invoke();
}
void GameEventManager::DispatchWrongRightBossInput() {
    OnWrongRightBossInput.Invoke();
}
void GameEventManager::DispatchPressSelectedButton() {
    OnPressSelectedButton.Invoke();
}
void GameEventManager::DispatchSelectPreviousMenuItem() {
    OnSelectPreviousMenuItem.Invoke();
}
void GameEventManager::DispatchSelectNextMenuItem() {
    OnSelectNextMenuItem.Invoke();
}
void GameEventManager::DispatchAnimationSkipped() {
    OnAnimationSkipped.Invoke();
}
void GameEventManager::DispatchGooglePlayLogin() {
    OnGooglePlayLogin.Invoke();
}
void GameEventManager::DispatchGooglePlayLogout() {
    OnGooglePlayLogout.Invoke();
}
void GameEventManager::DispatchRestartTimer() {
    OnRestartTimer.Invoke();
}

} // namespace doorsworth
