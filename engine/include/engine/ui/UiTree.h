#pragma once

#include "engine/render/RectF.h"
#include "engine/ui/RectTransform.h"

#include <optional>
#include <vector>

namespace engine {

class Canvas;
class Graphic;

// One graphic of a canvas in drawing order, with its frame and the clip of the masks above it.
struct UiItem {
    Graphic* graphic = nullptr;
    UiFrame frame;
    std::optional<RectF> clip;
};

// The enabled graphics on active objects under a canvas, parents before children, siblings in
// order, the components of one object in their order: what is drawn first comes first.
std::vector<UiItem> CollectUi(Canvas& canvas);

// The overlap of two rectangles (empty, never negative, when they do not meet).
RectF Intersect(const RectF& a, const RectF& b);

} // namespace engine
