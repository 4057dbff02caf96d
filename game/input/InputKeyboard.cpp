/*
 * Reads arrow presses once per frame and hands them to GameEventManager as left or right, unless
 * gameplay input is off or a menu is open.
 */
#include "input/InputKeyboard.h"

#include "core/GameEventManager.h"
#include "input/Inputs.h"

#include "engine/input/Input.h"

namespace doorsworth {

void InputKeyboard::Update() {
    if (!Inputs::Enabled || Inputs::IsMenuOpen()) {
        return;
    }
    if (engine::Input::GetKeyDown(engine::Key::LeftArrow)) {
        GameEventManager::Instance().DispatchLeft();
    } else if (engine::Input::GetKeyDown(engine::Key::RightArrow)) {
        GameEventManager::Instance().DispatchRight();
    }
}

} // namespace doorsworth
