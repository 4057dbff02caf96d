#pragma once

#include <optional>

namespace doorsworth::soak {

// The side a player who knows the way would take now, read from the live room or boss fight.
class KnownSide {
public:
    struct Answer {
        bool left;
        // A room or step the player has been past before (or a floor he walked to reach the
        // super level), which a player remembers far better than a new one.
        bool remembered;
    };

    // The side that counts for the press about to be made: in a room the door of the current
    // room, or of the next one while a door still opens (a press then cuts the opening short
    // and is judged against the room behind it); in a boss fight the next step. None when a
    // press would be ignored or there is no fight or room in play.
    std::optional<Answer> Now();
    // A new boss fight: forget how far the last one came.
    void NewFight() { bestStep_ = 0; }

private:
    std::optional<Answer> InRoom() const;
    std::optional<Answer> InBossFight();

    int bestStep_ = 0;
};

} // namespace doorsworth::soak
