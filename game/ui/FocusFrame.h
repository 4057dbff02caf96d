#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/RectTransform.h"

namespace doorsworth {

class UIItem;

// The candle-light corners round the control that the keys and the pad act on: the selected
// widget of the current menu, whatever it is (a button, a slider, a toggle, a row of arrows).
// The mouse's hover keeps its own glow; this shows where Enter or the pad's A will land. Made
// once at start-up in the kept scene from TEMPLATE_PATH, on a canvas above the scenes' menus
// and below the loading screens; hidden, its canvas is off.
class FocusFrame : public engine::Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Menu/FocusFrame";

    // Its fields, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<FocusFrame> type);
    // Makes the frame's object in the kept scene; false (with a log line) without the template.
    static bool Create();

    // The rectangle the corners sit on; set to the control's, grown by `margin` canvas units.
    engine::Weak<engine::RectTransform> frame;
    float margin = 12.0f;

    void Start() override { Update(); }
    void Update() override;

    // The widget framed now; none while hidden.
    UIItem* Framed() const;

private:
    void Show(bool shown);

    engine::Weak<UIItem> framed_;
};

} // namespace doorsworth
