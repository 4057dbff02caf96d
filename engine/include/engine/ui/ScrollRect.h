#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

// A view that shows part of a larger `content` through its `viewport` (its own rectangle when
// none; put a RectMask on the viewport to clip). Dragging moves the content within bounds;
// the scrollbars follow the content and move it. Normalized positions run from 0 (bottom or
// left end shown) to 1 (top or right end shown); content no larger than the viewport sits at
// the top.
class ScrollRect : public Component, public PointerHandler {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(TypeBuilder<ScrollRect> type);

    Weak<RectTransform> content;
    Weak<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    Weak<Scrollbar> verticalScrollbar;
    Weak<Scrollbar> horizontalScrollbar;

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);

    void OnDrag(const PointerEvent& event) override;
    bool TakesDrag() const override { return true; }

    void OnEnable() override;
    void OnDisable() override;
    // Keeps the content within bounds and the scrollbars in step.
    void Update() override;

private:
    struct Extent {
        float overflow = 0.0f; // content length beyond the viewport, in pixels
        float scrolled = 0.0f; // how far the content's top (left) lies before the viewport's
        float unit = 1.0f;     // pixels per canvas unit of the content's space
    };
    bool Measure(bool vertically, Extent& out) const;
    void SetNormalized(bool vertically, float value);
    float Normalized(bool vertically) const;
    void SyncScrollbars();

    UiEvent<float>::HandlerId verticalListener_ = 0;
    UiEvent<float>::HandlerId horizontalListener_ = 0;
    Weak<Scrollbar> listenedVertical_;
    Weak<Scrollbar> listenedHorizontal_;
};

} // namespace engine
