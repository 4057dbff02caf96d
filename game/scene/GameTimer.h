#pragma once

namespace doorsworth {

// The countdown of a challenge, started at the length the current game info holds. It runs on
// the game clock, so it stands still while the game is paused, and announces its end once.
class GameTimer {
public:
    GameTimer();

    // Called once per frame by the room scene's controller with the frame's game-clock delta.
    void Tick(float deltaTime);

    float TimeLeft = 0.0f;

private:
    bool gameEnded = false;
};

} // namespace doorsworth
