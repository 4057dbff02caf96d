/*
 * Turns the menu directions forwarded by the navigator into value steps or selection moves. Init
 * looks the slider up once; without one, left and right do nothing while up and down still move
 * the selection.
 */
#include "ui/HorizontalSlider.h"

#include "ui/Menus.h"

#include "engine/core/GameObject.h"

namespace doorsworth {

void HorizontalSlider::Init() {
    slider = Object().GetComponent<engine::Slider>();
}

void HorizontalSlider::OnMenuUp() {
    Menus::Instance().SelectPreviousMenuItem();
}

void HorizontalSlider::OnMenuDown() {
    Menus::Instance().SelectNextMenuItem();
}

void HorizontalSlider::OnMenuLeft() {
    if (slider) {
        slider->SetValue(slider->Value() - SCROLL_VALUE);
    }
}

void HorizontalSlider::OnMenuRight() {
    if (slider) {
        slider->SetValue(slider->Value() + SCROLL_VALUE);
    }
}

void HorizontalSlider::Select() {
    UIItem::Select(slider.Get());
}

} // namespace doorsworth
