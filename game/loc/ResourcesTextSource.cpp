/*
 * Fetches a text resource from the engine and returns its contents as a copy, turning a null asset
 * into nullopt.
 */
#include "loc/ResourcesTextSource.h"

#include <engine/resources/Resources.h>

namespace doorsworth {

std::optional<std::string> ResourcesTextSource::LoadText(const std::string& resourcePath) {
    const auto asset = engine::Resources::LoadText(resourcePath);
    if (!asset) {
        return std::nullopt;
    }
    return asset->text;
}

} // namespace doorsworth
