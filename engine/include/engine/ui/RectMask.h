#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything below its object to its object's rectangle, for drawing and for the pointer
// (the viewport of a scroll view).
class RectMask : public Component {};

} // namespace engine
