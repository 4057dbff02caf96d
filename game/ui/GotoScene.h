#pragma once

#include "engine/core/Component.h"
#include "engine/data/ComponentRegistry.h"

#include <string>

namespace doorsworth {

// A scene change for button bindings and animation events: Go("MainMenu").
class GotoScene : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<GotoScene> type);

    void Go(const std::string& scene);
};

} // namespace doorsworth
