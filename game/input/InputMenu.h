#pragma once

#include "core/Direction.h"

#include "engine/core/Component.h"

namespace doorsworth {

// The menu input of every platform but the TV: the direction keys (the arrows, W/A/S/D and the
// keypad's arrows: DirectionKeys; a held key repeats), Enter, Space or Return to confirm,
// Escape or Backspace to back out, and a gamepad alone (d-pad or left stick to move, A to confirm,
// B, Back or Start to back out or pause). Directions and confirm become the hub's menu events while
// a menu is open or in the main menu, at most one per frame; the back key closes the current menu
// or opens the scene's default one.
//
// Lives on the kept "InputMenu" object for the whole run.
class InputMenu : public engine::Component {
public:
    static constexpr float REPEAT_INPUT_TIME_FOR_HELD_KEYS = 0.3f;
    // How far the stick must lean before it counts as a direction.
    static constexpr float STICK_THRESHOLD = 0.5f;

    // By the active scene: the pause menu of "Game" and "Boss", the quit prompt of "MainMenu",
    // nothing elsewhere.
    static void OpenDefaultMenu();
    // Whether a menu listens to directions now: one is current, or the main menu is open.
    static bool MenuListens();
    // Back out of the current menu when there is one to back out of, else the default menu.
    static void BackOrDefaultMenu();
    // Whether the back keys act now: while gameplay input is on, and where the navigator wants
    // them with it off (a results panel, whose end of play turned it off; the tutorials).
    static bool BackKeyListens();

    void Start() override;
    void Update() override;

    float lastInputTime = 0.0f;
    bool mouseDown = false;

private:
    bool Moved(Direction direction, float now) const;
    bool PadMoved(Direction direction, float now) const;
    void Publish(Direction direction, float now);

    float vertical = 0.0f;
    float horizontal = 0.0f;
    // The stick's direction in the previous frame, so that leaning it moves once.
    Direction stickBefore = Direction::Neutral;
    Direction stickNow = Direction::Neutral;
};

} // namespace doorsworth
