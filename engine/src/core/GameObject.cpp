/*
 * Keeps the tree of objects: a parent owns its children through unique_ptr, a scene owns its
 * roots, and parent_ and scene_ are plain back pointers. Moves between owners (SetParent,
 * SetSiblingIndex, DontDestroyOnLoad) take the owning pointer out of one list and put it into
 * another, so the object itself stays at its address. Changes to a child or component list, or to
 * the active flag, are reported through HierarchyChanged, and root lists are changed through the
 * Scene. Waking, disabling and destroying components is left to ComponentLifecycle.
 */
#include "engine/core/GameObject.h"

#include "core/ComponentLifecycle.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "scene/OpenScenes.h"

#include <algorithm>

namespace engine {

namespace {
// Depth first, parents before their children. An inactive object ends the walk for its whole
// subtree, so starting from a root gives objects that are active in the hierarchy.
void CollectTagged(GameObject& object, std::string_view tag, std::vector<GameObject*>& out) {
    if (!object.ActiveSelf()) {
        return;
    }
    if (object.CompareTag(tag)) {
        out.push_back(&object);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectTagged(object.Child(i), tag, out);
    }
}
} // namespace

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() {
    // Children first, then components, each freed after the moments ran (ComponentLifecycle).
    children_.clear();
    components_.clear();
}

// A given parent decides the scene as well. Without one the object becomes a root of the active
// scene, and a scene is made first if there is none. The returned reference does not own: the tree
// does.
GameObject& GameObject::Create(std::string name, GameObject* parent) {
    if (parent != nullptr) {
        auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), *parent->scene_));
        GameObject& object = *owned;
        object.parent_ = parent;
        // Made under an object that is going: it goes too, without waking anything.
        object.destroying_ = parent->destroying_;
        parent->children_.push_back(std::move(owned));
        ComponentLifecycle::HierarchyChanged();
        return object;
    }
    Scene* scene = SceneManager::GetActiveScene();
    if (scene == nullptr) {
        scene = &SceneManager::CreateScene("Untitled");
    }
    return Create(std::move(name), *scene);
}

GameObject& GameObject::Create(std::string name, Scene& scene) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject& object = *owned;
    scene.InsertRoot(std::move(owned), scene.RootCount());
    return object;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->activeSelf_) {
            return false;
        }
    }
    return true;
}

// Setting the present value again does nothing, so no component is woken or disabled twice for it.
// The change is reported before RefreshSubtree because that runs game code, which should not meet
// the old lists.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Under an inactive ancestor the flag changes nothing that is live: a child switched on there
    // waits for the ancestor's own SetActive to refresh it.
    bool parentActive = parent_ == nullptr || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    ComponentLifecycle::HierarchyChanged();
    if (parentActive) {
        ComponentLifecycle::RefreshSubtree(*this);
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // Such a parent would close a ring of objects owning each other, cut off from every root.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("SetParent: '" + parent->Name() + "' is '" + name_ +
                   "' or below it; the hierarchy is left as it was");
        return;
    }
    // World values and activity are read while the old parent is still in place; after the move
    // they could no longer be had.
    Vector2 position = transform_.Position();
    float rotation = transform_.Rotation();
    Vector2 scale = transform_.LossyScale();
    bool wasActive = ActiveInHierarchy();

    // Holds the object between the two lists. Erasing the slot without moving the pointer out
    // first would free the object in the middle of its own method.
    std::unique_ptr<GameObject> self;
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = scene_->TakeRoot(*this);
    }
    parent_ = parent;
    if (parent != nullptr) {
        // Descendants store their scene too, so the whole subtree is switched before it joins the
        // new parent. With a null parent the object stays in its scene and becomes the last root.
        if (parent->scene_ != scene_) {
            MoveToScene(*parent->scene_);
        }
        parent->children_.push_back(std::move(self));
        ComponentLifecycle::HierarchyChanged();
    } else {
        scene_->InsertRoot(std::move(self), scene_->RootCount());
    }

    // Needs parent_ already changed, as the local values are worked out against the new parent.
    // World scale 6 under a parent of scale 2 gives local 3; a parent scale of 0 gives 0 instead
    // of a division by zero. Without worldPositionStays the local values are left alone.
    if (worldPositionStays) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        if (parent != nullptr) {
            Vector2 p = parent->transform_.LossyScale();
            transform_.SetLocalScale(
                {p.x == 0.0f ? 0.0f : scale.x / p.x, p.y == 0.0f ? 0.0f : scale.y / p.y});
        } else {
            transform_.SetLocalScale(scale);
        }
    }
    if (wasActive != ActiveInHierarchy()) {
        ComponentLifecycle::RefreshSubtree(*this);
    }
}

// A copy of the list, so the caller may reparent or reorder while going through it. The pointers
// own nothing.
std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) {
        out.push_back(c.get());
    }
    return out;
}

std::size_t GameObject::SiblingIndex() const {
    if (parent_ == nullptr) {
        auto roots = scene_->RootObjects();
        return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), this) -
                                        roots.begin());
    }
    const auto& siblings = parent_->children_;
    return static_cast<std::size_t>(
        std::find_if(siblings.begin(), siblings.end(),
                     [this](const auto& c) { return c.get() == this; }) -
        siblings.begin());
}

// The index counts the list without this object, since it is taken out first. With A, B, C, moving
// A to 2 leaves B, C and inserts at the end: B, C, A. Larger indices are clamped to the end.
void GameObject::SetSiblingIndex(std::size_t index) {
    if (parent_ == nullptr) {
        auto self = scene_->TakeRoot(*this);
        scene_->InsertRoot(std::move(self), std::min(index, scene_->RootCount()));
        return;
    }
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& c) { return c.get() == this; });
    auto self = std::move(*it);
    siblings.erase(it);
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    ComponentLifecycle::HierarchyChanged();
}

void GameObject::SetAsLastSibling() {
    // The largest size_t, which SetSiblingIndex clamps to the end.
    SetSiblingIndex(static_cast<std::size_t>(-1));
}

// Walks the path one part at a time. Empty parts and "." are skipped, so "a//b" equals "a/b", a
// leading slash does not go to the root, and an empty path gives this object. ".." above a root
// gives null. The first child of a matching name is taken with no going back, so a later sibling
// of the same name is not searched.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            current = current->parent_;
            if (current == nullptr) {
                return nullptr;
            }
            continue;
        }
        const GameObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    return const_cast<GameObject*>(current);
}

// Strict: an object is not its own child, which is why SetParent tests for equality separately.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

// object_ is set before Wake so that game code run there finds its object. The reference stays
// good after the move, as only the owning pointer moves. With wake false or an inactive object,
// the component is attached without being woken here.
Component& GameObject::Attach(std::unique_ptr<Component> component, bool wake) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    ComponentLifecycle::HierarchyChanged();
    if (wake && !destroying_ && ActiveInHierarchy()) {
        ComponentLifecycle::Wake(c);
    }
    return c;
}

void GameObject::Destroy(GameObject& object) {
    // Only marks: the object stays usable until SweepDestroyed frees it.
    ComponentLifecycle::MarkForDestroy(object);
}

void GameObject::Destroy(Component& component) {
    ComponentLifecycle::MarkForDestroy(component);
}

// Acts on the root above the object, so its whole tree is kept.
void GameObject::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    Scene& kept = SceneManager::KeptScene();
    if (root->scene_ == &kept) {
        return;
    }
    // The root must leave the old scene's list before MoveToScene overwrites scene_, which is how
    // that list is reached.
    auto self = root->scene_->TakeRoot(*root);
    root->MoveToScene(kept);
    kept.InsertRoot(std::move(self), kept.RootCount());
}

GameObject* GameObject::Find(std::string_view name) {
    for (Scene* scene : AllOpenScenes()) {
        if (GameObject* found = scene->Find(name, true)) {
            return found;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (Scene* scene : AllOpenScenes()) {
        for (GameObject* root : scene->RootObjects()) {
            CollectTagged(*root, tag, found);
        }
    }
    return found;
}

// Changes the scene pointers only; callers move the owning pointer between lists and report the
// change.
void GameObject::MoveToScene(Scene& scene) {
    scene_ = &scene;
    for (auto& child : children_) {
        child->MoveToScene(scene);
    }
}

} // namespace engine
