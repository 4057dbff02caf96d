/*
 * Turns parsed object data into live game objects in three passes. MakeTree first creates the
 * whole hierarchy with its components and records each object in a Built list. SetFields then
 * walks that list and resolves reference paths, which can point at objects created later than
 * their holder, so it must not start before the trees are complete. Waking comes last and is
 * optional, so components are refreshed with their fields already set.
 */
#include "engine/data/ObjectBuilder.h"

#include "core/ComponentLifecycle.h"
#include "engine/core/GameObject.h"
#include "engine/data/ComponentType.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Ties an object to the data it came from for the field pass. It holds plain pointers, so the
// ObjectData must stay alive and unmoved until SetFields is done.
struct Built {
    const ObjectData* data;
    GameObject* object;
    std::vector<Component*> components; // in the order of data->components
};

// Depth first, parent before children: each object is added to the list ahead of its descendants,
// so fields are later set in that order too.
GameObject& MakeTree(const ObjectData& data, Scene& scene, GameObject* parent,
                     std::vector<Built>& built) {
    GameObject& object = parent != nullptr ? GameObject::Create(data.name, parent)
                                           : GameObject::Create(data.name, scene);
    object.SetTag(data.tag);
    Transform& t = object.GetTransform();
    t.SetLocalPosition(data.position);
    t.SetLocalRotation(data.rotation);
    t.SetLocalScale(data.scale);
    // Inactive before anything is attached so that nothing wakes early.
    if (!data.active) {
        object.SetActive(false);
    }
    Built entry{&data, &object, {}};
    for (const ComponentData& c : data.components) {
        std::unique_ptr<Component> component = c.type != nullptr ? c.type->Create() : nullptr;
        if (!component) {
            Log::Error("Component type '" + c.typeName + "' cannot be made from data");
            // The null keeps this list index for index with data->components; without it SetFields
            // would pair later components with the wrong fields.
            entry.components.push_back(nullptr);
            continue;
        }
        Component& attached = object.Attach(std::move(component), false);
        attached.SetEnabled(c.enabled);
        entry.components.push_back(&attached);
    }
    built.push_back(std::move(entry));
    for (const ObjectData& child : data.children) {
        MakeTree(child, scene, &object, built);
    }
    return object;
}

// Reference paths: from the roots of what is being built, or relative with "./" and "../".
GameObject* Resolve(const std::string& path, GameObject& holder,
                    const std::vector<GameObject*>& roots) {
    if (path.empty() || path == "~") {
        return nullptr;
    }
    // Relative paths start at the object that holds the field, not at the roots.
    if (path == "." || path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0 || path == "..") {
        return holder.FindChild(path);
    }
    // "Door/Handle/Knob" splits into the root name "Door" and the rest "Handle/Knob", which is
    // looked up below that root. A path without a slash is compared whole.
    std::size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (GameObject* root : roots) {
        if (root->Name() == first) {
            if (slash == std::string::npos) {
                return root;
            }
            // When several roots share a name, a failed lookup moves on to the next one; a bare
            // name takes the first match.
            if (GameObject* found = root->FindChild(std::string_view(path).substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

// Object kinds are built from the field's paths, and an unresolved path becomes a null pointer.
// Other kinds pass their parsed value through.
FieldValue WithReferences(const FieldData& field, GameObject& holder,
                          const std::vector<GameObject*>& roots) {
    switch (field.info->kind) {
    case FieldKind::Object:
        return field.paths.empty() ? FieldValue(static_cast<GameObject*>(nullptr))
                                   : FieldValue(Resolve(field.paths.front(), holder, roots));
    case FieldKind::ObjectList: {
        std::vector<GameObject*> objects;
        for (const std::string& p : field.paths) {
            // Unresolved entries stay in the list as null, so positions match the data.
            objects.push_back(Resolve(p, holder, roots));
        }
        return objects;
    }
    case FieldKind::CallList: {
        auto calls = std::get<std::vector<OperationCall>>(field.value);
        // Calls and paths pair up by index; calls beyond the last path keep the target they
        // already had.
        for (std::size_t i = 0; i < calls.size() && i < field.paths.size(); ++i) {
            calls[i].target = Weak<GameObject>(Resolve(field.paths[i], holder, roots));
        }
        return calls;
    }
    default:
        return field.value;
    }
}

void SetFields(const std::vector<Built>& built, const std::vector<GameObject*>& roots) {
    for (const Built& b : built) {
        for (std::size_t i = 0; i < b.components.size(); ++i) {
            Component* component = b.components[i];
            if (component == nullptr) {
                continue;
            }
            for (const FieldData& field : b.data->components[i].fields) {
                // Fields without type info or a setter are skipped without a log entry, and
                // WithReferences relies on info being non-null.
                if (field.info == nullptr || !field.info->set) {
                    continue;
                }
                if (!field.info->set(*component, WithReferences(field, *b.object, roots))) {
                    Log::Error("Field '" + field.name + "' of " + b.data->components[i].typeName +
                               " on '" + b.object->Name() + "' was not set (line " +
                               std::to_string(field.line) + ")");
                }
            }
        }
    }
}

} // namespace

void ObjectBuilder::BuildScene(const SceneData& data, Scene& scene, bool wake) {
    std::vector<Built> built;
    std::vector<GameObject*> roots;
    for (const ObjectData& root : data.roots) {
        roots.push_back(&MakeTree(root, scene, nullptr, built));
    }
    SetFields(built, roots);
    if (wake) {
        for (GameObject* root : roots) {
            Wake(*root);
        }
    }
}

GameObject& ObjectBuilder::BuildObject(const ObjectData& data, Scene& scene, GameObject* parent,
                                       bool wake) {
    std::vector<Built> built;
    GameObject& root = MakeTree(data, scene, parent, built);
    // The new object is the only root here, so a non-relative path must begin with its name, even
    // when it has a parent.
    SetFields(built, {&root});
    if (wake) {
        Wake(root);
    }
    return root;
}

void ObjectBuilder::Wake(GameObject& root) {
    // An object that is inactive, itself or through a parent, is left unrefreshed.
    if (root.ActiveInHierarchy()) {
        ComponentLifecycle::RefreshSubtree(root);
    }
}

} // namespace engine
