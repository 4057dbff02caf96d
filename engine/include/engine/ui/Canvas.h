#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/data/TypeBuilderFwd.h"

#include <cstdint>
#include <vector>

namespace engine {

// The root of a piece of UI drawn over the world, covering the whole screen. Its children are
// laid out in units of the reference frame (1920 x 1080 by default), which the canvas scales to
// the screen: `matchWidthOrHeight` 0 keeps the reference width, 1 the reference height, values
// between blend the two. Canvases are drawn in ascending `sortingOrder` (later ones on top),
// equal orders in the order they were made.
class Canvas : public Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(TypeBuilder<Canvas> type);

    Canvas();

    Vector2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    // Output pixels per canvas unit on the current screen.
    float ScaleFactor() const;

    // Enabled canvases that are roots (no enabled canvas above them), bottom first.
    static std::vector<Canvas*> InDrawingOrder();
    static std::vector<Canvas*> All() { return Live(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Canvas*>& Live();
    std::uint64_t serial_;
};

} // namespace engine
