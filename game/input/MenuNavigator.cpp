/*
 * Stores the current navigator in the GameServices state as a plain pointer that is not owned, so
 * it must be replaced before its object dies.
 */
#include "input/MenuNavigator.h"

#include "core/GameServices.h"
namespace doorsworth {

namespace {
MenuNavigator*& Slot() {
    struct Held {
        MenuNavigator* navigator = nullptr;
    };
    return GameServices::Current().State().Get<Held>().navigator;
}
} // namespace

MenuNavigator* MenuNavigator::Current() {
    return Slot();
}

void MenuNavigator::SetCurrent(MenuNavigator* navigator) {
    Slot() = navigator;
}

} // namespace doorsworth
