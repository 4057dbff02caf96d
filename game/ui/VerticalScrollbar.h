#pragma once

#include "ui/UIItem.h"

#include "engine/core/Weak.h"
#include "engine/ui/Scrollbar.h"

namespace doorsworth {

// A scrollbar: up and down step its value by SCROLL_VALUE; the press that reaches an end (1 going
// up, 0 going down) also moves the selection on. Left and right do nothing.
class VerticalScrollbar : public UIItem {
public:
    static constexpr float SCROLL_VALUE = 0.1f;

    void OnMenuUp() override;
    void OnMenuDown() override;
    void OnMenuLeft() override {}
    void OnMenuRight() override {}
    void Click() override {}
    void Select() override;

    // The control on the same object, found when the widget is created.
    engine::Weak<engine::Scrollbar> scrollbar;

protected:
    void Init() override;
};

} // namespace doorsworth
