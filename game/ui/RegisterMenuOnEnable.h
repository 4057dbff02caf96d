#pragma once

#include "engine/core/Component.h"

namespace doorsworth {

// On every menu panel: whenever the panel becomes active it becomes the navigator's current
// menu (Menus::OnMenuEnable), and the panel that was current goes on the back stack.
class RegisterMenuOnEnable : public engine::Component {
public:
    void OnEnable() override;
};

} // namespace doorsworth
