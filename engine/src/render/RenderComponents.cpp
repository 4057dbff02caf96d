#include "engine/render/RenderComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// An empty path clears the sprite; a missing one clears it too, after the resource log line.
std::shared_ptr<const Sprite> LoadSprite(const std::string& path) {
    if (path.empty())
        return nullptr;
    return Resources::Load<Sprite>(path);
}

std::string SpriteName(const std::shared_ptr<const Sprite>& sprite) {
    return sprite ? sprite->Name() : std::string();
}

template <class T>
void EnabledField(TypeBuilder<T>& b) {
    b.template Property<bool>(
        "enabled", [](const T& c) { return c.Enabled(); }, [](T& c, bool v) { c.SetEnabled(v); });
}

} // namespace

void RegisterRenderComponents() {
    Resources::RegisterLoader<Sprite>("Sprite", {".svg", ".png"},
                                      [](const std::filesystem::path& file, std::string_view path) {
                                          return Sprite::Load(file, std::string(path));
                                      });

    {
        auto b = ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
        EnabledField(b);
        b.Asset(
             "sprite", "Sprite",
             [](SpriteRenderer& c, const std::string& p) { c.sprite = LoadSprite(p); },
             [](const SpriteRenderer& c) { return SpriteName(c.sprite); })
            .Field("color", &SpriteRenderer::color)
            .Field("flipX", &SpriteRenderer::flipX)
            .Field("flipY", &SpriteRenderer::flipY)
            .Field("sortingOrder", &SpriteRenderer::sortingOrder);
    }
    {
        auto b = ComponentRegistry::Register<Camera>("Camera");
        EnabledField(b);
        b.Field("orthographicSize", &Camera::orthographicSize)
            .Field("backgroundColor", &Camera::backgroundColor)
            .Field("depth", &Camera::depth);
    }
}

} // namespace engine
