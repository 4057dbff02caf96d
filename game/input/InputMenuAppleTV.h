#pragma once

#include "core/Direction.h"

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

#include <limits>

namespace doorsworth {

// The menu input of the TV: swipes on the remote's touch surface move the selection, its click
// (joystick button 14) confirms, its menu and play/pause buttons (0, 15) back out.
//
// How a touch arms the moves: a touch begins with the first non-zero reading of the axes,
// which becomes InputOrigin, and everything is measured from there; the first move past
// SWIPE_INPUT_THRESHOLD fires once and records its direction; a touch still leaning that way
// TIME_FOR_FIRST_REPEAT after its first move repeats every REPEAT_INPUT_TIME_FOR_HELD_KEYS;
// lifting (both axes at rest) re-arms. On a desktop the remote is a gamepad's left stick
// (DOORSWORTH_PLATFORM=tvOS).
class InputMenuAppleTV : public engine::Component {
public:
    static constexpr float TIME_FOR_FIRST_REPEAT = 0.6f;
    static constexpr float REPEAT_INPUT_TIME_FOR_HELD_KEYS = 0.18f;
    static constexpr float SWIPE_INPUT_THRESHOLD = 0.15f;

    void Start() override;
    void Update() override;

    engine::Vector2 InputOrigin{0.0f, 0.0f};
    float lastInputTime = 0.0f;
    float timeOfNewTouch = std::numeric_limits<float>::max();
    bool newInput = false;
    bool heldInputForALongTime = false;
    Direction direction = Direction::Neutral;

private:
    void Arm(engine::Vector2 raw);
    bool Fires(Direction d, float value, float now) const;

    bool touching = false;
};

} // namespace doorsworth
