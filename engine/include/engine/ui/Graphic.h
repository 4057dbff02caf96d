#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/RectF.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace engine {

class Renderer;
class TextureCache;
class FontBackend;

// What a UI graphic is drawn with during one frame; the references live for the draw call.
struct UiDrawContext {
    Renderer& renderer;
    TextureCache& textures;
    FontBackend& fonts;
    float canvasScale = 1.0f;
};

// Something a canvas draws in its element's rectangle: an image or a text. `color` tints it;
// `raycastTarget` makes it catch the pointer (and count for "is the pointer over UI").
// Controls lay their looks (highlighted, pressed...) over it with SetLook without touching
// `color`, so an animation of the colour and a button's look do not fight.
class Graphic : public Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(TypeBuilder<Graphic> type);

    Color color = Color::White();
    bool raycastTarget = true;

    virtual void DrawUi(UiDrawContext& context, const UiFrame& frame) = 0;

    // The tint and, when set, the sprite a control's current look puts on this graphic.
    void SetLook(Color tint, std::shared_ptr<const Sprite> sprite) {
        lookTint_ = tint;
        lookSprite_ = std::move(sprite);
    }
    Color LookTint() const { return lookTint_; }
    Color DrawnColor() const { return color * lookTint_; }

protected:
    std::shared_ptr<const Sprite> lookSprite_;

private:
    Color lookTint_ = Color::White();
};

} // namespace engine
