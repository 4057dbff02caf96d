#pragma once

#include "audio/SoundStage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"

namespace doorsworth {

class RoomView;

// The room scene's SoundStage: the doors are the room view's door backs, Didoz is the scene's
// Didoz object, the chosen door the one the controller played last. Owned by the game
// controller, which publishes it while it runs.
class RoomSoundStage : public SoundStage {
public:
    void Watch(RoomView* view, engine::GameObject* didoz);
    void SetChosenDoor(Door door) { chosen_ = door; }

    std::optional<engine::Vector2> DoorPosition(Door door) const override;
    std::optional<engine::Vector2> DidozPosition() const override;
    std::optional<Door> ChosenDoor() const override { return chosen_; }

private:
    engine::Weak<RoomView> view_;
    engine::Weak<engine::GameObject> didoz_;
    std::optional<Door> chosen_;
};

} // namespace doorsworth
