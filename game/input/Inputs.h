#pragma once

#include "core/GameServices.h"

#include <functional>

namespace doorsworth {

// The global switch of gameplay input. Whoever clears Enabled (a full-screen animation, a
// prompt, a results screen) sets it again when done; scene changes never reset it.
class Inputs {
public:
    Inputs() = delete;

    static ServiceValue<Inputs, bool, true> Enabled;

    // Whether a menu has the focus now; the keyboard and the remote stay silent while one has.
    // The menu navigation installs its query; until then no menu is ever open.
    static bool IsMenuOpen();
    static void SetMenuOpenQuery(std::function<bool()> query);
};

} // namespace doorsworth
