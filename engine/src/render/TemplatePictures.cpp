/*
 * Works out which textures a template would need before any object is made from it. It walks the
 * object data with its children, multiplying scales on the way down, and turns each enabled sprite
 * renderer into a request of picture, pixel size and tint. The sizes hold for the main camera's
 * projection at the time of the call.
 */
#include "engine/render/TemplatePictures.h"

#include "engine/data/ComponentType.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

#include <cmath>
#include <variant>

namespace engine {

namespace {

constexpr const char* RENDERER_TYPE = "SpriteRenderer";

void Collect(const ObjectData& object, Vector2 scale, float pixelsPerUnit,
             std::vector<TextureCache::Request>& requests) {
    scale = {scale.x * object.scale.x, scale.y * object.scale.y};
    for (const ComponentData& component : object.components) {
        // Skips only this component; the object's children are still visited.
        if (component.typeName != RENDERER_TYPE || !component.enabled)
            continue;
        // A field that is absent or holds another type leaves these defaults, so the tint is white
        // unless given.
        std::shared_ptr<const Sprite> sprite;
        Color color = Color::White();
        for (const FieldData& field : component.fields) {
            if (field.name == "sprite") {
                if (const auto* path = std::get_if<std::string>(&field.value);
                    path && !path->empty())
                    sprite = Resources::Load<Sprite>(*path);
            } else if (field.name == "color") {
                if (const auto* c = std::get_if<Color>(&field.value))
                    color = *c;
            }
        }
        if (!sprite)
            continue;
        // As a sprite renderer sizes its rectangle, rounded to the pixel as it is drawn.
        const PixelSize drawn{
            static_cast<int>(std::lround(sprite->WorldWidth() * std::abs(scale.x) * pixelsPerUnit)),
            static_cast<int>(
                std::lround(sprite->WorldHeight() * std::abs(scale.y) * pixelsPerUnit))};
        // A sprite 2 units wide at scale -1.5 and 100 pixels per unit asks for 300 pixels:
        // mirroring does not change the size.
        requests.push_back({std::move(sprite), drawn, color});
    }
    for (const ObjectData& child : object.children)
        Collect(child, scale, pixelsPerUnit, requests);
}

} // namespace

std::vector<TextureCache::Request> TemplatePictures(const ObjectData& root,
                                                    const Transform& parent) {
    std::vector<TextureCache::Request> requests;
    const Camera* camera = Camera::Main();
    // Pixel sizes cannot be known without a camera, so the list is empty.
    if (!camera)
        return requests;
    Collect(root, parent.LossyScale(), camera->Projection().PixelsPerUnit(), requests);
    return requests;
}

} // namespace engine
