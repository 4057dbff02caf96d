/*
 * Polls the keyboard every frame for the quit shortcut.
 */
#include "ui/QuitKey.h"

#include "ui/Menus.h"

#include "engine/app/Engine.h"
#include "engine/input/Input.h"

namespace doorsworth {

void QuitKey::Update() {
    using engine::Input;
    using engine::Key;
    const bool control = Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl);
    // The QuitRequested check keeps a second press from saving again.
    if (control && Input::GetKeyDown(Key::Q) && !engine::Engine::QuitRequested()) {
        Menus::Quit();
    }
}

} // namespace doorsworth
