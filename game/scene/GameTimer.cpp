/*
 * Starts at the allotted time multiplied by 60, so 2 gives 120, and stops at zero, where gameEnded
 * is set before the event goes out so that it cannot repeat.
 */
#include "scene/GameTimer.h"

#include "core/GameEventManager.h"
#include "model/GameProgression.h"

namespace doorsworth {

GameTimer::GameTimer()
    : TimeLeft(static_cast<float>(
          GameProgression::Instance().CurrentGameInfo().ChallengeModeAllottedTime * 60)) {}

void GameTimer::Tick(float deltaTime) {
    if (gameEnded) {
        return;
    }
    TimeLeft -= deltaTime;
    if (TimeLeft <= 0.0f) {
        TimeLeft = 0.0f;
        gameEnded = true;
        GameEventManager::Instance().DispatchChallengeModeTimerFinished();
    }
}

} // namespace doorsworth
