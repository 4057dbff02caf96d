#pragma once

#include "core/Door.h"

#include "engine/core/Vector2.h"

#include <optional>

namespace doorsworth {

// Where the room scene's sounds come from, so that a door's sounds come from its side of the
// screen and Didoz's steps follow him. The room scene's driver publishes one while it runs; the
// sound players ask it, and never see the scene's types.
class SoundStage {
public:
    // The stage of the room scene now open, or null. Non-owning: the publisher clears it before
    // it goes.
    static const SoundStage* Current();
    static void SetCurrent(const SoundStage* stage);

    // How far left (-1) or right (1) a point of the world sits on the screen, through the main
    // camera, spread by STEREO_SPREAD: the doors stand well out towards the sides, while the
    // middle of the screen stays in the middle. 0 without a camera.
    static constexpr float STEREO_SPREAD = 1.5f;
    static float PanAt(engine::Vector2 world);
    // PanAt of the current stage's door or Didoz; 0 when there is no stage or no such object.
    static float DoorPan(Door door);
    static float DidozPan();

    // World positions; none when the scene lacks the object.
    virtual std::optional<engine::Vector2> DoorPosition(Door door) const = 0;
    virtual std::optional<engine::Vector2> DidozPosition() const = 0;
    // The door chosen last, whose animation plays; none before the first choice.
    virtual std::optional<Door> ChosenDoor() const = 0;

protected:
    SoundStage() = default;
    SoundStage(const SoundStage&) = default;
    SoundStage& operator=(const SoundStage&) = default;
    ~SoundStage() = default;
};

} // namespace doorsworth
