#include "engine/scene/Template.h"

#include "engine/core/GameObject.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// root must not be null, since Name and Instantiate dereference it unchecked.
Template::Template(std::shared_ptr<const ObjectData> root, std::string resourcePath)
    : root_(std::move(root)), resourcePath_(std::move(resourcePath)) {}

std::shared_ptr<const Template> Template::Load(std::string_view resourcePath) {
    return Resources::Load<Template>(resourcePath);
}

const std::string& Template::Name() const {
    return root_->name;
}

GameObject& Template::Instantiate(GameObject* parent) const {
    // Its sounds decode side by side rather than one after another as the copy is built. Only
    // as it is built: a table of templates (the room's figures) costs no memory for the copies
    // never made.
    Resources::PreloadAssetsOf(*root_);
    if (parent != nullptr) {
        return ObjectBuilder::BuildObject(*root_, parent->OwnerScene(), parent, true);
    }
    Scene* scene = SceneManager::GetActiveScene();
    if (scene == nullptr) {
        scene = &SceneManager::CreateScene("Untitled");
    }
    return ObjectBuilder::BuildObject(*root_, *scene, nullptr, true);
}

GameObject& Template::Instantiate(Scene& scene) const {
    Resources::PreloadAssetsOf(*root_);
    return ObjectBuilder::BuildObject(*root_, scene, nullptr, true);
}

} // namespace engine
