#pragma once

#include "engine/core/Component.h"

namespace doorsworth {

// Ctrl+Q on a desktop: quits the way the quit prompt's "yes" does (Menus::Quit), whatever is on
// screen, even with the input switched off. The scenes close as the program ends and save what
// they hold on their way out (the room scene its progress), as for any other quit.
class QuitKey : public engine::Component {
public:
    void Update() override;
};

} // namespace doorsworth
