#include "engine/render/SpriteRenderer.h"

#include "engine/context/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteField.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Gives each renderer a number in order of creation, which settles ties in InDrawingOrder.
std::uint64_t g_nextSerial = 1;

} // namespace

SpriteRenderer::SpriteRenderer() : serial_(g_nextSerial++) {}

std::vector<SpriteRenderer*>& SpriteRenderer::Live() {
    // The enabled ones of the current engine context's scenes.
    struct LiveList {
        std::vector<SpriteRenderer*> list;
    };
    return EngineContext::Current().State().Get<LiveList>().list;
}

void SpriteRenderer::OnEnable() {
    Live().push_back(this);
}

// Has to run under the same engine context as OnEnable, because Live looks the list up anew;
// otherwise the pointer would stay in the other list.
void SpriteRenderer::OnDisable() {
    std::erase(Live(), this);
}

// Lower sortingOrder draws first and so lies behind. std::sort does not keep the order of equal
// items, so serial_ decides between them; disabling and enabling a renderer again does not change
// its place.
std::vector<SpriteRenderer*> SpriteRenderer::InDrawingOrder() {
    std::vector<SpriteRenderer*> order = Live();
    std::sort(order.begin(), order.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        if (a->sortingOrder != b->sortingOrder)
            return a->sortingOrder < b->sortingOrder;
        return a->serial_ < b->serial_;
    });
    return order;
}

std::optional<RectF> SpriteRenderer::ScreenRect(const OrthoProjection& view) const {
    if (!sprite)
        return std::nullopt;
    return RectOf(*sprite, view);
}

namespace {

PixelSize DrawnSize(const RectF& rect) {
    return {static_cast<int>(std::lround(rect.w)), static_cast<int>(std::lround(rect.h))};
}

} // namespace

std::optional<TextureCache::Request> SpriteRenderer::RequestFor(std::shared_ptr<const Sprite> shown,
                                                                Color tint) const {
    const Camera* camera = Camera::Main();
    if (!shown || !camera)
        return std::nullopt;
    const RectF rect = RectOf(*shown, camera->Projection());
    return TextureCache::Request{std::move(shown), DrawnSize(rect), tint};
}

RectF SpriteRenderer::RectOf(const Sprite& shown, const OrthoProjection& view) const {
    const Transform& t = GetTransform();
    const Vector2 scale = t.LossyScale();
    const Vector2 p = t.Position();
    const float ppu = view.PixelsPerUnit();
    const float w = shown.WorldWidth() * std::abs(scale.x) * ppu;
    const float h = shown.WorldHeight() * std::abs(scale.y) * ppu;
    const Point2 at = view.WorldToScreen({p.x, p.y});
    // A negative scale mirrors the picture about its pivot.
    const float px = scale.x < 0.0f ? 1.0f - shown.PivotX() : shown.PivotX();
    const float py = scale.y < 0.0f ? 1.0f - shown.PivotY() : shown.PivotY();
    return RectF{at.x - w * px, at.y - h * py, w, h};
}

void SpriteRenderer::Draw(Renderer& renderer, TextureCache& cache,
                          const OrthoProjection& view) const {
    const auto rect = ScreenRect(view);
    if (!rect || color.a <= 0.0f)
        return;
    // Cull what lies wholly off screen; rotation can only reach as far as the diagonal.
    const float reach = std::hypot(rect->w, rect->h);
    const float cx = rect->x + rect->w * 0.5f;
    const float cy = rect->y + rect->h * 0.5f;
    if (cx + reach < 0 || cy + reach < 0 || cx - reach > static_cast<float>(view.screen.w) ||
        cy - reach > static_cast<float>(view.screen.h))
        return;
    // A picture of one colour is a filled rectangle: nothing to rasterise, keep or blend but
    // the rectangle itself (a full-screen shade would otherwise cost a large texture and a
    // blended copy of it every frame it fades).
    if (sprite->FlatColor() && GetTransform().Rotation() == 0.0f) {
        renderer.FillRect(*rect, *sprite->FlatColor() * color);
        return;
    }
    bool tinted = false;
    const auto texture = cache.Get(*sprite, DrawnSize(*rect), color, tinted);
    if (!texture)
        return;
    const Vector2 scale = GetTransform().LossyScale();
    TextureDraw draw;
    draw.texture = texture.get();
    draw.dest = *rect;
    // A picture with its colour already in it is copied as it is, faded by the colour's alpha.
    draw.tint = tinted ? Color{1.0f, 1.0f, 1.0f, color.a} : color;
    draw.angleDegrees = -GetTransform().Rotation(); // the world turns counter-clockwise
    draw.pivotX = scale.x < 0.0f ? 1.0f - sprite->PivotX() : sprite->PivotX();
    draw.pivotY = scale.y < 0.0f ? 1.0f - sprite->PivotY() : sprite->PivotY();
    draw.flipX = flipX != (scale.x < 0.0f);
    draw.flipY = flipY != (scale.y < 0.0f);
    renderer.Draw(draw);
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer> type) {
    type.EnabledField();
    SpriteField(type, "sprite", &SpriteRenderer::sprite);
    type.Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

} // namespace engine
