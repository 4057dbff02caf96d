#pragma once

#include "engine/data/ObjectData.h"

#include <vector>

namespace engine {

class GameObject;
class Scene;

// Makes live objects from checked data: every object and component first, then the fields
// (references resolved against the objects just made), then, when `wake` is set, Awake and
// OnEnable on the active ones, parents first.
class ObjectBuilder {
public:
    static void BuildScene(const SceneData& data, Scene& scene, bool wake);
    static GameObject& BuildObject(const ObjectData& data, Scene& scene, GameObject* parent,
                                   bool wake);
    // Wakes what BuildScene or BuildObject made with wake == false.
    static void Wake(GameObject& root);
};

} // namespace engine
