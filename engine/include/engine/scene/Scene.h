#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name and its ordered root objects, which it owns. The SceneManager owns the
// scenes; a Scene& stays valid until that scene is unloaded (listen to the unloaded
// notification, or keep the name rather than the reference).
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // The data file it was read from; empty for a scene made at run time.
    const std::string& SourceFile() const { return sourceFile_; }

    std::size_t RootCount() const { return roots_.size(); }
    GameObject& Root(std::size_t index) const { return *roots_.at(index); }
    std::vector<GameObject*> RootObjects() const;

    // The first object with this name, depth first; `activeOnly` skips inactive branches.
    GameObject* Find(std::string_view name, bool activeOnly = true) const;
    // By path from the roots: "Scene/Rooms/ManorRoom" (first element a root's name).
    GameObject* FindPath(std::string_view path) const;

    // Runs OnDisable and OnDestroy on everything in the scene and frees it (used by the
    // scene manager on unload; also by tests that own a scene).
    void DestroyAll();

private:
    friend class GameObject;
    friend class SceneManager;
    friend class ComponentLifecycle;

    std::unique_ptr<GameObject> TakeRoot(GameObject& object);
    void InsertRoot(std::unique_ptr<GameObject> object, std::size_t index);

    std::string name_;
    std::string sourceFile_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace engine
