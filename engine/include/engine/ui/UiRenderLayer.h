#pragma once

#include "engine/render/RenderLayer.h"

namespace engine {

// The canvases over the world: lays out the vertical groups after the updates and draws every
// canvas in drawing order, each graphic inside the clip of the masks above it.
// RegisterUiComponents adds the one instance to the render systems.
class UiRenderLayer : public RenderLayer {
public:
    static UiRenderLayer& Instance();

    void AfterUpdate() override;
    void Draw(const RenderFrame& frame) override;
};

} // namespace engine
