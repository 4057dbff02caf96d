#include "input/MenuNavigator.h"

namespace doorsworth {

namespace {
MenuNavigator*& Slot() {
    static MenuNavigator* navigator = nullptr;
    return navigator;
}
} // namespace

MenuNavigator* MenuNavigator::Current() {
    return Slot();
}

void MenuNavigator::SetCurrent(MenuNavigator* navigator) {
    Slot() = navigator;
}

} // namespace doorsworth
