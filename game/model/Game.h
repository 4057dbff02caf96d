#pragma once

#include "model/GameInfo.h"
#include "model/Level.h"

#include <memory>
#include <vector>

namespace doorsworth {

// The live mansion built from a GameInfo when the room scene starts: every floor generated from
// the info's seed (floor k's seed is the k-th Next() of a generator seeded with it), the level
// to play picked among them, or the super level over all their rooms when none matches. Every
// floor is built with the same settings (endless or not, resource counts).
//
// The most recently built game is the current one. The room scene builds it with Start, which
// keeps it (and its levels and rooms) alive until the next Start, so the results screens can
// still read it after the scene has gone. A Game constructed directly (tests, tools) belongs to
// its creator and is current while it lives.
class Game {
public:
    explicit Game(const GameInfo& info, const LevelSettings& settings = LevelSettings::Current());
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Builds a game that the process keeps as the current game; the one it replaces is
    // destroyed, together with its levels and rooms.
    static Game& Start(const GameInfo& info,
                       const LevelSettings& settings = LevelSettings::Current());
    // The most recently built game that still exists; none before the first.
    static Game* CurrentGame();

    // The level being played: one of Floors() or the super level.
    Level* CurrentLevel() const { return currentLevel_; }
    // Every floor in order, element 0 being level 1.
    const std::vector<std::unique_ptr<Level>>& Floors() const { return floors_; }

    // Set when the pause menu opened during this game; a paused game reports no score.
    bool GameWasPaused = false;

private:
    std::vector<std::unique_ptr<Level>> floors_;
    std::unique_ptr<Level> superLevel_;
    Level* currentLevel_ = nullptr;
};

} // namespace doorsworth
