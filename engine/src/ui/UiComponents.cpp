/*
 * Makes the UI known to the engine: the layer that arranges and draws canvases is added to the
 * render system, and the component types are registered by name.
 */
#include "engine/ui/UiComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRenderLayer.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// One line per type; each type describes its own fields beside its code.
void RegisterUiComponents() {
    // The layer is a function-local static, so it stays valid until the program shuts down.
    RenderSystem::AddLayer(UiRenderLayer::Instance());
    // The string is a key separate from the C++ class name, so renaming a class need not change
    // it. Shared bases such as Selectable have no entry here; Slider and Toggle add its fields
    // through their own Describe.
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<Scrollbar>("Scrollbar");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<EventSystem>("EventSystem");
}

} // namespace engine
