/*
 * Uses the tag's localised text as a resource path, loads the sprite found there and puts it on
 * the object. The tag and the sprite are checked before any component is touched, so a failed step
 * changes nothing.
 */
#include "loc/LocImage.h"

#include "engine/data/ComponentRegistry.h"
#include "loc/Loc.h"

#include <engine/core/GameObject.h>
#include <engine/render/Sprite.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/resources/Resources.h>
#include <engine/ui/Image.h>

namespace doorsworth {

void LocImage::UpdateImage() {
    if (locTag.empty()) {
        return;
    }
    const std::string path = Loc::Instance().Get(locTag);
    const std::shared_ptr<const engine::Sprite> picture =
        engine::Resources::Load<engine::Sprite>(path);
    if (!picture) {
        return;
    }
    // The UI image wins: with both components present, the sprite renderer keeps its own sprite.
    if (auto* image = Object().GetComponent<engine::Image>(); image != nullptr) {
        image->sprite = picture;
    } else if (auto* renderer = Object().GetComponent<engine::SpriteRenderer>();
               renderer != nullptr) {
        renderer->sprite = picture;
    }
}

void LocImage::Describe(engine::TypeBuilder<LocImage> type) {
    type.Field("locTag", &LocImage::locTag);
}

} // namespace doorsworth
