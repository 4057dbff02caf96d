/*
 * Reorders the object on each enable, so showing it again raises it again.
 */
#include "ui/BringToFront.h"

#include "engine/core/GameObject.h"

namespace doorsworth {

void BringToFront::OnEnable() {
    Object().SetAsLastSibling();
}

} // namespace doorsworth
