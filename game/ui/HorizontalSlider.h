#pragma once

#include "ui/UIItem.h"

#include "engine/core/Weak.h"
#include "engine/ui/Slider.h"

namespace doorsworth {

// A slider: up and down move the selection, left and right step the value by SCROLL_VALUE
// through the slider, which clamps it and tells its listeners.
class HorizontalSlider : public UIItem {
public:
    static constexpr float SCROLL_VALUE = 0.1f;

    void OnMenuUp() override;
    void OnMenuDown() override;
    void OnMenuLeft() override;
    void OnMenuRight() override;
    void Click() override {}
    void Select() override;

    // The control on the same object, found when the widget is created.
    engine::Weak<engine::Slider> slider;

protected:
    void Init() override;
};

} // namespace doorsworth
