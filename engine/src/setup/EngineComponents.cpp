/*
 * Registers the engine's components by running the render, UI and media registration functions in
 * that order.
 */
#include "engine/setup/EngineComponents.h"

#include "engine/anim/MediaComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterEngineComponents() {
    RegisterRenderComponents();
    RegisterUiComponents();
    RegisterMediaComponents();
}

} // namespace engine
