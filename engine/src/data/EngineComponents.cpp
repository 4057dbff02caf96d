/*
 * Registers the render component types first, then the media ones, in one call.
 */
#include "engine/data/EngineComponents.h"

#include "engine/anim/MediaComponents.h"
#include "engine/render/RenderComponents.h"

namespace engine {

void RegisterEngineComponents() {
    RegisterRenderComponents();
    RegisterMediaComponents();
}

} // namespace engine
