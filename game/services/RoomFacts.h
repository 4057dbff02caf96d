#pragma once

#include <optional>
#include <string>

namespace doorsworth {

// What the achievement rules read from the room scene.
struct RoomFacts {
    // The ID of the level being played; none without a game.
    std::optional<int> levelId;
    // The figures of the room in view.
    std::string decorationName;
    std::string wrongDoorName;
    // How many of each the scene can show.
    int decorationCount = 0;
    int wrongDoorCount = 0;
};

// Implemented by a component of the room scene's "Scene" object (its controller), which the
// achievements look up when the scene loads; services never see the scene's own types.
class RoomFactsProvider {
public:
    virtual RoomFacts CurrentRoomFacts() const = 0;

protected:
    RoomFactsProvider() = default;
    RoomFactsProvider(const RoomFactsProvider&) = default;
    RoomFactsProvider& operator=(const RoomFactsProvider&) = default;
    ~RoomFactsProvider() = default;
};

} // namespace doorsworth
