#pragma once

#include "engine/core/Component.h"

#include <string>

namespace doorsworth {

// A scene change for button bindings and animation events: Go("MainMenu").
class GotoScene : public engine::Component {
public:
    void Go(const std::string& scene);
};

} // namespace doorsworth
