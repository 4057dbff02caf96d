/*
 * Compares the names in the object trees with the controllers, clips and mixers they refer to.
 * Check walks one file's roots depth first through CheckObject, which looks at names held in
 * fields, names a component type declares that its code uses, mixer parameters, and the events of
 * the clips its controller plays. Two things are shared on the way: roots_, where object
 * references start, and the chain of ancestors, which grows and shrinks with the walk. Findings go
 * through Add, which drops repeats. A controller or mixer that does not load gives no finding, as
 * its names cannot be judged.
 */
#include "NameResolver.h"

#include "engine/anim/AnimationResources.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioResources.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ComponentType.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

#include <set>
#include <sstream>

namespace fs = std::filesystem;
using engine::AnimatorName;
using engine::ComponentData;
using engine::DataError;
using engine::FieldData;
using engine::ObjectData;

namespace {

// The controller path of the object's first Animator, or "" when it has none.
std::string ControllerOf(const ObjectData& object) {
    // The first Animator decides: when it has no controller text the answer is "", even if a
    // second Animator follows.
    for (const ComponentData& c : object.components) {
        if (c.typeName != "Animator") {
            continue;
        }
        for (const FieldData& f : c.fields) {
            if (f.name == "controller") {
                if (const std::string* path = std::get_if<std::string>(&f.value)) {
                    return *path;
                }
            }
        }
        return "";
    }
    return "";
}

// Loaded quietly: a file that does not load is its own file's problem.
template <class Load>
auto Quietly(Load load) {
    // The empty sink swallows every channel while `load` runs; the earlier sink is back before the
    // result is returned.
    auto previous = engine::Log::SetSink([](engine::LogChannel, std::string_view) {});
    engine::Log::SetEchoToStderr(false);
    auto loaded = load();
    engine::Log::SetEchoToStderr(true);
    engine::Log::SetSink(previous);
    return loaded;
}

std::shared_ptr<const engine::AnimatorController> LoadController(const std::string& path) {
    return Quietly([&path] { return engine::AnimationResources::Controller(path); });
}

bool HasState(const engine::AnimatorController& controller, const std::string& name) {
    // One layer with the state is enough. FindState answers with an index, negative when the layer
    // lacks it.
    for (const auto& layer : controller.Layers()) {
        if (layer.FindState(name) >= 0) {
            return true;
        }
    }
    return false;
}

bool Resolves(const engine::AnimatorController& controller, AnimatorName kind,
              const std::string& name) {
    // States belong to the layers, so each is searched; triggers are asked of the controller as a
    // whole.
    return kind == AnimatorName::State ? HasState(controller, name)
                                       : controller.FindTrigger(name) >= 0;
}

const char* KindWord(AnimatorName kind) {
    return kind == AnimatorName::State ? "state" : "trigger";
}

const ObjectData* ChildNamed(const std::vector<ObjectData>& list, const std::string& name) {
    // With two objects of the same name the first in the list wins. The pointer leads into the
    // list, so it is good only while the list stays unchanged.
    for (const ObjectData& o : list) {
        if (o.name == name) {
            return &o;
        }
    }
    return nullptr;
}

// An object reference of a data file, as the reader takes them: from the file's roots, or from
// the object holding the component with "./" and "../".
const ObjectData* Follow(const std::string& path, const std::vector<ObjectData>& roots,
                         const std::vector<const ObjectData*>& ancestors) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');) {
        // Empty parts are dropped, so "/A//B" reads as "A/B", and a path of slashes alone names no
        // object.
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    if (parts.empty()) {
        return nullptr;
    }
    const ObjectData* at = nullptr;
    std::size_t i = 0;
    std::vector<const ObjectData*> chain = ancestors; // the last is the holder itself
    if (parts[0] == "." || parts[0] == "..") {
        // "." stays at the holder and each ".." goes one object up. With the chain Root, Arm, Hand
        // and the path "../Sword", Hand is popped, Arm is the start, and its child Sword is the
        // result. Going up past the root empties the chain and gives null.
        for (; i < parts.size() && (parts[i] == "." || parts[i] == ".."); ++i) {
            if (parts[i] == ".." && !chain.empty()) {
                chain.pop_back();
            }
        }
        if (chain.empty()) {
            return nullptr;
        }
        at = chain.back();
    } else {
        // The first part has picked the root, so the walk down begins at the second.
        at = ChildNamed(roots, parts[0]);
        i = 1;
    }
    // Dots count only at the front of a path; a later ".." is looked up as a child's name. The
    // first part without a match ends the walk with null.
    for (; at != nullptr && i < parts.size(); ++i) {
        at = ChildNamed(at->children, parts[i]);
    }
    return at;
}

std::vector<std::string> NamesIn(const FieldData& field) {
    // A field holds either one name or a list. An empty single text names nothing, so it yields no
    // finding; a value of another type gives no names.
    if (const std::string* one = std::get_if<std::string>(&field.value)) {
        return one->empty() ? std::vector<std::string>{} : std::vector<std::string>{*one};
    }
    if (const auto* list = std::get_if<std::vector<std::string>>(&field.value)) {
        return *list;
    }
    return {};
}

} // namespace

void NameResolver::Add(DataError error) {
    // The whole text is the key, file and line included. A clip played by two states of one
    // controller produces the same event message twice, and the second is dropped here. The first
    // finding keeps its place in the order.
    if (seen_.insert(error.ToString()).second) {
        problems_.push_back(std::move(error));
    }
}

void NameResolver::Check(const std::string& file, const std::vector<ObjectData>& roots) {
    // Must be set before the walk, because CheckObject starts references from it. It points at the
    // caller's list and is read only during this call.
    roots_ = &roots;
    std::vector<const ObjectData*> ancestors;
    for (const ObjectData& root : roots) {
        CheckObject(file, root, ancestors);
    }
}

void NameResolver::CheckObject(const std::string& file, const ObjectData& object,
                               std::vector<const ObjectData*>& ancestors) {
    // Pushed before the components are looked at, because Follow takes the last entry as the
    // object that holds the component. The pop at the end of this method restores the chain for
    // the next sibling.
    ancestors.push_back(&object);
    const std::string controllerPath = ControllerOf(object);
    // Three cases follow from this pair: an empty path means there is no controller to name
    // anything; a path with a null controller means it did not load, and its names are passed
    // over; otherwise names are looked up in it.
    const auto controller = controllerPath.empty() ? nullptr : LoadController(controllerPath);

    for (const ComponentData& component : object.components) {
        if (component.type == nullptr) {
            continue;
        }
        // Fields whose text names a state or trigger of this object's Animator.
        for (const FieldData& field : component.fields) {
            // Only fields whose description marks them as state or trigger names are checked;
            // other text in a component is left alone.
            if (field.info == nullptr || field.info->names == AnimatorName::None) {
                continue;
            }
            const std::string label = component.typeName + "." + field.name;
            for (const std::string& name : NamesIn(field)) {
                if (controllerPath.empty()) {
                    Add({file, field.line, label,
                         std::string(KindWord(field.info->names)) + " '" + name + "' but '" +
                             object.name + "' has no Animator with a controller"});
                } else if (controller && !Resolves(*controller, field.info->names, name)) {
                    Add({file, field.line, label,
                         "no " + std::string(KindWord(field.info->names)) + " '" + name +
                             "' in controller " + controllerPath});
                }
            }
        }
        // Names the component's code plays or sets.
        for (const engine::AnimatorNameUse& use : component.type->AnimatorNameUses()) {
            // By default the names are meant for this object's own Animator, and the component's
            // line is reported. When the use goes through an object field, both move: the target
            // to the object the field's first path leads to, the line to that field.
            const ObjectData* target = &object;
            int line = component.line;
            if (!use.objectField.empty()) {
                target = nullptr;
                for (const FieldData& field : component.fields) {
                    if (field.name == use.objectField && !field.paths.empty()) {
                        target = Follow(field.paths[0], *roots_, ancestors);
                        line = field.line;
                    }
                }
                if (target == nullptr) {
                    continue; // unset, or the reader already named the broken reference
                }
            }
            const std::string targetPath = ControllerOf(*target);
            // The controller loaded above is reused when the target is this object; another
            // object's is loaded from its own path.
            const auto targetController =
                target == &object ? controller
                                  : (targetPath.empty() ? nullptr : LoadController(targetPath));
            const std::string label =
                component.typeName + (use.objectField.empty() ? "" : "." + use.objectField);
            if (targetPath.empty()) {
                Add({file, line, label,
                     "'" + target->name + "' needs an Animator with a controller (" +
                         component.typeName + " plays it)"});
                // One finding covers the missing Animator; there is no controller to look the
                // single names up in.
                continue;
            }
            for (const std::string& name : use.names) {
                if (targetController && !Resolves(*targetController, use.kind, name)) {
                    Add({file, line, label,
                         component.typeName + " uses " + KindWord(use.kind) + " '" + name +
                             "', which controller " + targetPath + " does not have"});
                }
            }
        }
    }
    for (const ComponentData& component : object.components) {
        if (component.type != nullptr) {
            CheckMixerParameters(file, component);
        }
    }
    // CheckClipEvents uses its controller without a null test, so it may be called only for one
    // that has loaded.
    if (controller) {
        CheckClipEvents(file, object, controllerPath);
    }
    for (const ObjectData& child : object.children) {
        CheckObject(file, child, ancestors);
    }
    ancestors.pop_back();
}

// The parameters a component's code sets must be exposed by the mixer its field names.
void NameResolver::CheckMixerParameters(const std::string& file, const ComponentData& component) {
    for (const engine::MixerParameterUse& use : component.type->MixerParameterUses()) {
        for (const FieldData& field : component.fields) {
            const std::string* path = std::get_if<std::string>(&field.value);
            // Only the field named by the use counts, and only when it holds a path: a mixer left
            // empty is not reported here.
            if (field.name != use.mixerField || path == nullptr || path->empty()) {
                continue;
            }
            const auto mixer = Quietly([path] { return engine::AudioResources::Mixer(*path); });
            for (const std::string& name : use.names) {
                if (mixer && !mixer->Exposes(name)) {
                    Add({file, field.line, component.typeName + "." + field.name,
                         component.typeName + " sets parameter '" + name + "', which mixer " +
                             *path + " does not expose"});
                }
            }
        }
    }
}

// A clip event calls its operation on every component of the animated object: one of them must
// have it.
void NameResolver::CheckClipEvents(const std::string& file, const ObjectData& object,
                                   const std::string& controllerPath) {
    // The operations of all components are pooled, since an event is satisfied by any one of them.
    std::set<std::string> operations;
    for (const ComponentData& component : object.components) {
        if (component.type != nullptr) {
            for (const engine::OperationInfo& op : component.type->Operations()) {
                operations.insert(op.name);
            }
        }
    }
    const auto controller = LoadController(controllerPath);
    for (const auto& layer : controller->Layers()) {
        for (const auto& state : layer.states) {
            // A state without a clip has no events to compare.
            if (!state.clip) {
                continue;
            }
            // The finding is listed under the clip's file, because event.line counts lines there.
            // If the file cannot be located, the path written in the controller stands in for it.
            std::string clipFile = state.clipPath;
            if (auto found = engine::Resources::Locate("AnimationClip", state.clipPath)) {
                clipFile = fs::relative(*found, resources_).generic_string();
            }
            for (const engine::AnimationEvent& event : state.clip->Events()) {
                if (operations.count(event.function) == 0) {
                    // The same clip may suit one object and not another, so the message also names
                    // the object, its file and line, and the controller that led to the clip.
                    Add({clipFile, event.line, "events.function",
                         "no component of '" + object.name + "' (" + file + ":" +
                             std::to_string(object.line) + ", the Animator of " + controllerPath +
                             ") has the operation '" + event.function + "'"});
                }
            }
        }
    }
}
