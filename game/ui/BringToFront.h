#pragma once

#include "engine/core/Component.h"

namespace doorsworth {

// Whenever its object becomes active it moves to the last place among its siblings, so it is
// drawn above them.
class BringToFront : public engine::Component {
public:
    void OnEnable() override;
};

} // namespace doorsworth
