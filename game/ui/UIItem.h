#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"

namespace doorsworth {

// A control of a menu panel that the directions can reach. Each subclass wraps one control of
// the UI toolkit and says what the four directions and the confirm key mean for it: move the
// selection through Menus, change a value, or press a sub-button. Menus lists the widgets of
// the current panel and hands input only to the selected one.
//
// The widget also hears the event system's selection of its object, so a widget selected by
// the pointer or a touch becomes the navigator's selection too.
class UIItem : public engine::Component, public engine::PointerHandler {
public:
    // The widget selected last, over every panel; none once it is destroyed.
    static UIItem* SelectedItem();

    virtual void OnMenuUp() = 0;
    virtual void OnMenuDown() = 0;
    virtual void OnMenuLeft() = 0;
    virtual void OnMenuRight() = 0;
    virtual void Click() = 0;
    virtual void Select() = 0;
    // Shows (or drops) the highlight of the widget's controls as a mouse pointer would.
    virtual void OnPointerEnter();
    virtual void OnPointerExit();

    // Waits one frame, then Select().
    engine::Routine SelectAfterOneFrame();

    void Awake() override { Init(); }
    void OnSelect() override;
    // Presses belong to the controls, not to the widget.
    bool TakesPress() const override { return false; }

protected:
    // Finds the control the widget drives.
    virtual void Init() = 0;
    // Makes `item` the toolkit's selection and this widget the selected one.
    void Select(engine::Selectable* item);

private:
    using engine::PointerHandler::OnPointerEnter;
    using engine::PointerHandler::OnPointerExit;
};

} // namespace doorsworth
