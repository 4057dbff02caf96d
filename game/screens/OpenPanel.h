#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

// A button's way to open a panel of the same scene (options, help, statistics): activating it
// makes it the current menu, and backing out of it returns here.
class OpenPanel : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<OpenPanel> type);

    void Open();

    engine::Weak<engine::GameObject> panel;
};

} // namespace doorsworth
