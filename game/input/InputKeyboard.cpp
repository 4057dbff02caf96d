/*
 * Turns a newly pressed left or right key into one gameplay command per frame, and drops presses
 * made while input is off or a menu is open.
 */
#include "input/InputKeyboard.h"

#include "core/GameEventManager.h"
#include "input/DirectionKeys.h"
#include "input/Inputs.h"

namespace doorsworth {

void InputKeyboard::Update() {
    if (!Inputs::Enabled || Inputs::IsMenuOpen()) {
        return;
    }
    if (DirectionKeys::WentDown(Direction::Left)) {
        GameEventManager::Instance().DispatchLeft();
    } else if (DirectionKeys::WentDown(Direction::Right)) {
        GameEventManager::Instance().DispatchRight();
    }
}

} // namespace doorsworth
