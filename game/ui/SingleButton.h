#pragma once

#include "ui/UIItem.h"

#include "engine/core/Weak.h"
#include "engine/ui/Button.h"

namespace doorsworth {

// A button: up and left select the previous widget, down and right the next, confirm runs its
// click handlers (whether or not it is interactable).
class SingleButton : public UIItem {
public:
    void OnMenuUp() override;
    void OnMenuDown() override;
    void OnMenuLeft() override;
    void OnMenuRight() override;
    void Click() override;
    void Select() override;

    // The control on the same object, found when the widget is created.
    engine::Weak<engine::Button> button;

protected:
    void Init() override;
};

} // namespace doorsworth
