/*
 * Hands its own object to the navigator at every activation.
 */
#include "ui/RegisterMenuOnEnable.h"

#include "ui/Menus.h"

namespace doorsworth {

void RegisterMenuOnEnable::OnEnable() {
    Menus::Instance().OnMenuEnable(Object());
}

} // namespace doorsworth
