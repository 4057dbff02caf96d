#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;
struct ObjectData;

// A stored object tree, read from a data file under the resources folder and kept in the
// resource cache. Every copy is named after the template (never "(Clone)" suffixes), so code
// that finds copies by name finds them all the same way.
class Template {
public:
    explicit Template(std::shared_ptr<const ObjectData> root, std::string resourcePath);

    // By resource path without extension ("Menu/PromptModalPanel"); null (logged) when missing
    // or bad.
    static std::shared_ptr<const Template> Load(std::string_view resourcePath);

    // A copy under `parent` (the template's position, rotation and scale taken as local to the
    // parent), or as a root of the active scene when parent is null. Its components wake at
    // once when the copy is active in the hierarchy; Start follows at the next frame.
    GameObject& Instantiate(GameObject* parent = nullptr) const;
    GameObject& Instantiate(Scene& scene) const;

    const std::string& Name() const;
    const std::string& ResourcePath() const { return resourcePath_; }
    const ObjectData& Root() const { return *root_; }

private:
    std::shared_ptr<const ObjectData> root_;
    std::string resourcePath_;
};

} // namespace engine
