/*
 * Draws a UI rectangle as a sprite or, without one, as a plain colour, optionally only partly
 * filled. DrawUi narrows the frame's rectangle to the sprite's aspect, turns the fill into
 * fractions of it, and cuts the destination and the texture's source by those fractions, so a
 * partial fill crops the picture instead of squashing it. The fill amount stays within 0 to 1
 * because its setter clamps it.
 */
#include "engine/ui/Image.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteField.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
    // NaN is caught first because clamp would return it unchanged.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::DrawUi(UiDrawContext& context, const UiFrame& frame) {
    const Color tint = DrawnColor();
    RectF rect = frame.Screen();
    // Also keeps the aspect division below from dividing by a zero height.
    if (tint.a <= 0.0f || rect.w <= 0.0f || rect.h <= 0.0f)
        return;
    // The look's sprite, when set, takes the place of the component's own.
    const std::shared_ptr<const Sprite>& shown = lookSprite_ ? lookSprite_ : sprite;
    if (shown && preserveAspect) {
        const float aspect = shown->WorldWidth() / shown->WorldHeight();
        // A square sprite in a 200 x 100 rectangle is drawn 100 wide, moved 50 to the right; a
        // rectangle too tall is trimmed in height the same way.
        if (rect.w / rect.h > aspect) {
            const float w = rect.h * aspect;
            rect.x += (rect.w - w) * 0.5f;
            rect.w = w;
        } else {
            const float h = rect.w / aspect;
            rect.y += (rect.h - h) * 0.5f;
            rect.h = h;
        }
    }
    // Taken before the fill cuts the rectangle, so a moving bar keeps asking for the texture at
    // one size.
    const PixelSize drawn{static_cast<int>(std::lround(rect.w)),
                          static_cast<int>(std::lround(rect.h))};
    // The part of the rectangle (and of the picture) that the fill shows, as fractions.
    float f0x = 0.0f, f1x = 1.0f, f0y = 0.0f, f1y = 1.0f;
    if (type == Type::Filled) {
        if (fillAmount_ <= 0.0f) {
            // Empty now but about to fill (a progress bar): its picture is made while nothing
            // moves rather than in the frame it starts to show.
            if (shown)
                context.textures.Get(*shown, drawn);
            return;
        }
        // Origin 1 fills from the right or from the top; other values fill from the left or from
        // the bottom, y growing downwards.
        if (fillMethod == FillMethod::Horizontal) {
            if (fillOrigin == 1)
                f0x = 1.0f - fillAmount_;
            else
                f1x = fillAmount_;
        } else {
            if (fillOrigin == 1)
                f1y = fillAmount_; // from the top down
            else
                f0y = 1.0f - fillAmount_;
        }
    }
    // With x = 10, w = 200 and a quarter filled from the right, f0x is 0.75 and the result is x =
    // 160, w = 50.
    const RectF dest{rect.x + rect.w * f0x, rect.y + rect.h * f0y, rect.w * (f1x - f0x),
                     rect.h * (f1y - f0y)};
    if (!shown) {
        context.renderer.FillRect(dest, tint);
        return;
    }
    const auto texture = context.textures.Get(*shown, drawn);
    if (!texture)
        return;
    TextureDraw draw;
    draw.texture = texture.get();
    draw.dest = dest;
    draw.tint = tint;
    draw.flipX = frame.MirroredX();
    draw.flipY = frame.MirroredY();
    if (type == Type::Filled) {
        const float tw = static_cast<float>(texture->Width());
        const float th = static_cast<float>(texture->Height());
        // A mirrored image shows the mirrored part of its picture.
        const float sx0 = draw.flipX ? 1.0f - f1x : f0x;
        // A quarter filled from the left shows 0 to 0.25 on screen; mirrored, it takes 0.75 to 1
        // of the picture, so x = 300, w = 100 of a 400-pixel texture.
        const float sx1 = draw.flipX ? 1.0f - f0x : f1x;
        const float sy0 = draw.flipY ? 1.0f - f1y : f0y;
        const float sy1 = draw.flipY ? 1.0f - f0y : f1y;
        draw.source = RectF{tw * sx0, th * sy0, tw * (sx1 - sx0), th * (sy1 - sy0)};
    }
    context.renderer.Draw(draw);
}

// The fill amount goes through its setter, so values from data are clamped too.
void Image::Describe(TypeBuilder<Image> type) {
    Graphic::Describe(type);
    SpriteField(type, "sprite", &Image::sprite);
    type.Field("imageType", &Image::type) // "type" names the component in data
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("preserveAspect", &Image::preserveAspect)
        .Property<float>(
            "fillAmount", [](const Image& c) { return c.FillAmount(); },
            [](Image& c, float v) { c.SetFillAmount(v); });
}

} // namespace engine
