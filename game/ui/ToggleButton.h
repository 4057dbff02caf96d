#pragma once

#include "ui/UIItem.h"

#include "engine/core/Weak.h"
#include "engine/ui/Toggle.h"

namespace doorsworth {

// An on/off toggle: up and down move the selection, left and right do nothing, confirm flips it
// (its listeners hear the change).
class ToggleButton : public UIItem {
public:
    void OnMenuUp() override;
    void OnMenuDown() override;
    void OnMenuLeft() override {}
    void OnMenuRight() override {}
    void Click() override;
    void Select() override;

    // The control on the same object, found when the widget is created.
    engine::Weak<engine::Toggle> toggle;

protected:
    void Init() override;
};

} // namespace doorsworth
