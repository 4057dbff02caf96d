#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/OrthoProjection.h"

#include <vector>

namespace engine {

// An orthographic camera looking at the world from its object's position. `orthographicSize`
// is half the visible height in world units; the width follows the screen. The render system
// draws the world once, through the main camera: the enabled camera with the highest depth
// (the first of them on a tie).
class Camera : public Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(TypeBuilder<Camera> type);

    float orthographicSize = 5.4f;
    Color backgroundColor = Color::FromBytes(0x1B, 0x14, 0x26);
    int depth = 0;

    static Camera* Main();

    // The projection on the current screen.
    OrthoProjection Projection() const;
    Point2 WorldToScreenPoint(Point2 world) const { return Projection().WorldToScreen(world); }
    Point2 ScreenToWorldPoint(Point2 pixel) const { return Projection().ScreenToWorld(pixel); }

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Camera*>& Live();
};

} // namespace engine
