#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;

// A named thing in a scene: a tag, an active flag, a place in the hierarchy, a Transform and
// an ordered list of components. Its scene owns it when it is a root, its parent otherwise; it
// owns its children and components. Keep Weak<GameObject> across frames, not raw pointers.
class GameObject : public Tracked {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new, active object under `parent`, or a root of the active scene when parent is null.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    // A new root object of `scene`.
    static GameObject& Create(std::string name, Scene& scene);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // The object's own flag, and whether it and every ancestor are active. Activating runs
    // Awake (first time) and OnEnable on the components that become live, parents first;
    // deactivating runs OnDisable.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene& OwnerScene() const { return *scene_; }

    // Hierarchy. SetParent(nullptr) makes the object a root of its scene. With worldPositionStays
    // the world position, rotation and scale are kept; else the local ones. A parent in another
    // scene moves the object (and its children) to that scene. Making an object its own
    // ancestor is refused with a log line.
    GameObject* Parent() const { return parent_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children_.size(); }
    GameObject& Child(std::size_t index) const { return *children_.at(index); }
    std::vector<GameObject*> Children() const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by relative path of names ("Rooms/ManorRoom"); inactive ones included.
    GameObject* FindChild(std::string_view path) const;
    bool IsChildOf(const GameObject& ancestor) const;

    // Components. Added at run time, a component is woken (Awake, OnEnable) at once when the
    // object is active in the hierarchy. Several of one type on one object are allowed.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned), true);
        return component;
    }
    // Takes a component made elsewhere (the data reader). Wakes it now only when `wake` is set.
    Component& Attach(std::unique_ptr<Component> component, bool wake);

    // The first component of type T (or derived), or null. Components being destroyed count
    // until the end of the frame.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found.push_back(t);
            }
        }
        return found;
    }
    // On this object and its active descendants, depth first, parents before children,
    // siblings in order. An inactive starting object is searched only with includeInactive.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_) {
            if (auto* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t index) const { return *components_.at(index); }

    // Marks the object (and its descendants) or one component for destruction at the end of
    // the frame. Destroying twice is harmless.
    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    bool IsDestroying() const { return destroying_; }

    // Moves a root object (or the root above it) into the scene that no load unloads.
    static void DontDestroyOnLoad(GameObject& object);

    // Searches every loaded scene, roots in order, depth first. Find looks at active objects
    // only; the tag searches too.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Scene;
    friend class ComponentLifecycle;
    GameObject(std::string name, Scene& scene);
    void MoveToScene(Scene& scene);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found.push_back(t);
            }
        }
        for (const auto& child : children_) {
            child->CollectInChildren<T>(found, includeInactive);
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool destroying_ = false;
    Scene* scene_;                 // the scene this object belongs to; updated when it moves
    GameObject* parent_ = nullptr; // owner when set
    Transform transform_{*this};
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine
