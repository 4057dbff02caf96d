#pragma once

#include "engine/core/Component.h"

namespace doorsworth {

// The mouse wheel for the paged list beside it (the achievements, the help), while its panel is
// the open menu: on its row of two arrows (TwoSidedButton) a notch down turns to the next page
// and a notch up to the previous one. The keys' selection stays where it is.
class WheelScroll : public engine::Component {
public:
    // Notches beyond this in one frame count as this many (a flung wheel turns a page or two).
    static constexpr int MAX_NOTCHES_PER_FRAME = 2;

    void Update() override;
};

} // namespace doorsworth
