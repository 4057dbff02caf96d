#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/RectF.h"
#include "engine/ui/RectLayout.h"

#include <optional>

namespace engine {

class GameObject;

// Where a UI element's rectangle lies: `local` in the canvas units of its parent's space, and
// that space's mapping to output pixels (pixel = origin + unit * scale). The object's Transform
// scale scales the element and its children about the element's pivot.
struct UiFrame {
    RectF local;
    float originX = 0.0f;
    float originY = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    RectF Screen() const;
    bool MirroredX() const { return scaleX < 0.0f; }
    bool MirroredY() const { return scaleY < 0.0f; }
};

// The placement of a UI object inside its parent (see RectLayout for the meaning of the
// fields). Objects under a canvas without a RectTransform take their parent's rectangle.
class RectTransform : public Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(TypeBuilder<RectTransform> type);

    RectLayout layout;

    Vector2 anchorMin() const { return {layout.anchorMin.x, layout.anchorMin.y}; }
    Vector2 anchorMax() const { return {layout.anchorMax.x, layout.anchorMax.y}; }
    Vector2 pivot() const { return {layout.pivot.x, layout.pivot.y}; }
    Vector2 anchoredPosition() const {
        return {layout.anchoredPosition.x, layout.anchoredPosition.y};
    }
    Vector2 sizeDelta() const { return {layout.sizeDelta.x, layout.sizeDelta.y}; }
    void SetAnchorMin(Vector2 v) { layout.anchorMin = {v.x, v.y}; }
    void SetAnchorMax(Vector2 v) { layout.anchorMax = {v.x, v.y}; }
    void SetPivot(Vector2 v) { layout.pivot = {v.x, v.y}; }
    void SetAnchoredPosition(Vector2 v) { layout.anchoredPosition = {v.x, v.y}; }
    void SetSizeDelta(Vector2 v) { layout.sizeDelta = {v.x, v.y}; }
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v) { layout.SetOffsetMin({v.x, v.y}); }
    void SetOffsetMax(Vector2 v) { layout.SetOffsetMax({v.x, v.y}); }

    // The resolved rectangle in the parent's canvas units, and on the screen.
    std::optional<UiFrame> Frame() const;
    std::optional<RectF> ScreenRect() const;

    // The frame of any object under a canvas: the canvas itself covers the screen; none for an
    // object that is not under an enabled canvas.
    static std::optional<UiFrame> FrameOf(const GameObject& object);
    // The frame of `child` inside its parent's frame.
    static UiFrame ChildFrame(const UiFrame& parent, const GameObject& child);
};

} // namespace engine
