#pragma once

#include "ui/UIItem.h"

#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"

#include <vector>

namespace doorsworth {

// A pair of left/right buttons as one widget (previous/next level, for instance): up and down
// move the selection, left and right press sub-button 0 or 1 without moving it, confirm does
// nothing. Its highlight is the left sub-button's.
class TwoSidedButton : public UIItem {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<TwoSidedButton> type);

    void OnMenuUp() override;
    void OnMenuDown() override;
    void OnMenuLeft() override;
    void OnMenuRight() override;
    void Click() override {}
    void Select() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

    // For bindings in the scenes (pointer events on the sub-buttons).
    void SelectLeftSubButton();
    void SelectRightSubButton();

    // Every button on the object and its active descendants, in hierarchy order, found when the
    // widget is created: 0 is the left one, 1 the right one.
    std::vector<engine::Weak<engine::Button>> subButtons;

protected:
    void Init() override;

private:
    engine::Button* SubButton(std::size_t index) const;
};

} // namespace doorsworth
