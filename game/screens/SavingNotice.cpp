/*
 * Switches its own object off on enabling, unless Prefs reports saving as disabled.
 */
#include "screens/SavingNotice.h"

#include "core/Prefs.h"

#include "engine/core/GameObject.h"

namespace doorsworth {

void SavingNotice::OnEnable() {
    if (!Prefs::Instance().SavingDisabled()) {
        Object().SetActive(false);
    }
}

} // namespace doorsworth
