/*
 * Uses up each back press by opening the default menu.
 */
#include "ui/BackOpensDefaultMenu.h"

#include "input/InputMenu.h"

namespace doorsworth {

bool BackOpensDefaultMenu::HandleBack() {
    InputMenu::OpenDefaultMenu();
    return true;
}

} // namespace doorsworth
