/*
 * Arranges layout groups after the update and draws canvases in order, handing each graphic its
 * frame and the current clip.
 */
#include "engine/ui/UiRenderLayer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <optional>

namespace engine {

UiRenderLayer& UiRenderLayer::Instance() {
    static UiRenderLayer layer;
    return layer;
}

void UiRenderLayer::AfterUpdate() {
    VerticalLayoutGroup::ArrangeAll();
}

void UiRenderLayer::Draw(const RenderFrame& frame) {
    Renderer& renderer = frame.renderer;
    for (Canvas* canvas : Canvas::InDrawingOrder()) {
        UiDrawContext context{renderer, frame.textures, frame.fonts, canvas->ScaleFactor()};
        std::optional<RectF> clip;
        for (const UiItem& item : CollectUi(*canvas)) {
            // Set the clip only when it differs from the last item's. Each canvas starts from no
            // clip, which relies on the reset after the loop.
            if (item.clip != clip) {
                renderer.SetClip(item.clip);
                clip = item.clip;
            }
            // Masks that don't overlap leave an empty clip, so nothing could show.
            if (item.clip && (item.clip->w <= 0.0f || item.clip->h <= 0.0f))
                continue;
            item.graphic->DrawUi(context, item.frame);
        }
        if (clip)
            renderer.SetClip(std::nullopt);
    }
}

} // namespace engine
