/*
 * Owns the root objects of one scene, searches the tree below them, and takes them down in order.
 * Roots enter through InsertRoot and leave through TakeRoot, which pass ownership as a unique_ptr.
 * The destructor runs DestroyAll, which first finishes every object and only then frees memory.
 * Changes to roots_ are reported to ComponentLifecycle.
 */
#include "engine/scene/Scene.h"

#include "core/ComponentLifecycle.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <set>

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    DestroyAll();
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) {
        out.push_back(r.get());
    }
    return out;
}

namespace {
// Depth first, an object before its children, and children in order. With activeOnly, an inactive
// object hides its whole subtree.
GameObject* FindBelow(GameObject& object, std::string_view name, bool activeOnly) {
    if (activeOnly && !object.ActiveSelf()) {
        return nullptr;
    }
    if (object.Name() == name) {
        return &object;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = FindBelow(object.Child(i), name, activeOnly)) {
            return found;
        }
    }
    return nullptr;
}
} // namespace

GameObject* Scene::Find(std::string_view name, bool activeOnly) const {
    for (const auto& root : roots_) {
        if (GameObject* found = FindBelow(*root, name, activeOnly)) {
            return found;
        }
    }
    return nullptr;
}

GameObject* Scene::FindPath(std::string_view path) const {
    // "Room/Door/Handle" needs a root named Room, which is then asked for "Door/Handle". If
    // several roots share the name, the next is tried when one lacks the rest.
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->Name() == first) {
            if (slash == std::string_view::npos) {
                return root.get();
            }
            if (GameObject* found = root->FindChild(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

void Scene::DestroyAll() {
    // The moments first, for everything, while every object still exists; then the memory.
    // OnDestroy may create roots here or move some away (DontDestroyOnLoad): go round until
    // every root that is still here has been finished.
    std::set<const GameObject*> finished;
    // The limit ends the loop even if each round creates new roots.
    for (int round = 0; round < 16; ++round) {
        // Weak references, because finishing one root may destroy another on the list.
        std::vector<Weak<GameObject>> todo;
        for (const auto& root : roots_) {
            if (finished.count(root.get()) == 0) {
                todo.emplace_back(root.get());
            }
        }
        if (todo.empty()) {
            break;
        }
        for (auto& weak : todo) {
            GameObject* root = weak.Get();
            if (root != nullptr && &root->OwnerScene() == this) {
                finished.insert(root);
                ComponentLifecycle::FinishSubtree(*root);
            }
        }
    }
    // Emptying roots_ before the objects die means that their destructors, run when dying leaves
    // scope, do not meet a half-destroyed list.
    auto dying = std::move(roots_);
    roots_.clear();
    ComponentLifecycle::HierarchyChanged();
}

// Null when the object is not a root of this scene; otherwise the caller becomes its owner.
std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&object](const auto& r) { return r.get() == &object; });
    if (it == roots_.end()) {
        return nullptr;
    }
    auto owned = std::move(*it);
    roots_.erase(it);
    ComponentLifecycle::HierarchyChanged();
    return owned;
}

void Scene::InsertRoot(std::unique_ptr<GameObject> object, std::size_t index) {
    // An index past the end appends.
    index = std::min(index, roots_.size());
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
    ComponentLifecycle::HierarchyChanged();
}

} // namespace engine
