/*
 * Keeps the enabled canvases of the current engine context in one list, which OnEnable fills and
 * OnDisable empties, and picks the root canvases from it in back to front order. The scale factor
 * comes from the screen size and the canvas's own reference resolution.
 */
#include "engine/ui/Canvas.h"

#include "engine/context/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint64_t g_nextSerial = 1;

} // namespace

// Serials follow construction order, so canvases with equal sortingOrder keep their places when
// they are disabled and enabled again.
Canvas::Canvas() : serial_(g_nextSerial++) {}

std::vector<Canvas*>& Canvas::Live() {
    // The enabled ones of the current engine context's scenes.
    struct LiveList {
        std::vector<Canvas*> list;
    };
    return EngineContext::Current().State().Get<LiveList>().list;
}

void Canvas::OnEnable() {
    Live().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Live(), this);
}

float Canvas::ScaleFactor() const {
    // Rounded to whole pixels; a side that rounds to 0 makes CanvasScaleFactor return 1.
    const PixelSize reference{static_cast<int>(std::lround(referenceResolution.x)),
                              static_cast<int>(std::lround(referenceResolution.y))};
    return CanvasScaleFactor(Screen::Size(), reference, matchWidthOrHeight);
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Live()) {
        const GameObject* parent = c->Object().Parent();
        const Canvas* above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
        if (!above || !above->ActiveAndEnabled())
            roots.push_back(c);
    }
    // Later entries lie on top, so Raycast walks this list backwards. Sorting orders 0, 5, 0 with
    // serials 1, 2, 3 give serials 1, 3, 2.
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder)
            return a->sortingOrder < b->sortingOrder;
        return a->serial_ < b->serial_;
    });
    return roots;
}

void Canvas::Describe(TypeBuilder<Canvas> type) {
    type.EnabledField()
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortingOrder", &Canvas::sortingOrder);
}

} // namespace engine
