#pragma once

#include "engine/data/ComponentRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

#include <memory>
#include <string>

namespace engine {

// A sprite named by its asset path. An empty path clears the sprite; a missing one clears it
// too, after the resource log line. Reads back the sprite's name.
template <class T>
void SpriteField(TypeBuilder<T> type, std::string name, std::shared_ptr<const Sprite> T::*member) {
    type.Asset(
        std::move(name), "Sprite",
        [member](T& c, const std::string& path) {
            c.*member = path.empty() ? nullptr : Resources::Load<Sprite>(path);
        },
        [member](const T& c) { return c.*member ? (c.*member)->Name() : std::string(); });
}

} // namespace engine
