#include "engine/render/RenderComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

namespace engine {

// One line per type; each type describes its own fields beside its code.
void RegisterRenderComponents() {
    Resources::RegisterLoader<Sprite>("Sprite", {".svg", ".png"},
                                      [](const std::filesystem::path& file, std::string_view path) {
                                          return Sprite::Load(file, std::string(path));
                                      });
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<Camera>("Camera");
}

} // namespace engine
