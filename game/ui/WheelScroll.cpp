/*
 * Turns wheel movement into the left and right presses of the pager on the same object, once per
 * frame.
 */
#include "ui/WheelScroll.h"

#include "ui/Menus.h"
#include "ui/TwoSidedButton.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace doorsworth {

void WheelScroll::Update() {
    const float wheel = engine::Input::MouseWheel();
    const engine::GameObject* menu = Menus::Instance().CurrentMenu();
    if (wheel == 0.0f || menu == nullptr || !Object().IsChildOf(*menu)) {
        return;
    }
    if (auto* pages = Object().GetComponent<TwoSidedButton>()) {
        // Rounding up lets a partial notch turn a page: -0.3 gives one turn right, while 2.5
        // becomes 3 and is capped at 2.
        const int turns =
            std::min(static_cast<int>(std::ceil(std::fabs(wheel))), MAX_NOTCHES_PER_FRAME);
        for (int i = 0; i < turns; ++i) {
            if (wheel < 0.0f) {
                pages->OnMenuRight();
            } else {
                pages->OnMenuLeft();
            }
        }
    }
}

} // namespace doorsworth
