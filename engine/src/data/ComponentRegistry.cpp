/*
 * Holds the known component types and reaches their fields and operations by name. Add fills a
 * list indexed by name and by C++ type. Field access and calls first find the component's type
 * with FindFor, then the entry, then run its stored function. Invoke does this for a call bound in
 * data, on one component or on a whole object. Failures are mostly logged and returned as false,
 * not thrown.
 */
#include "engine/data/ComponentRegistry.h"

#include "engine/platform/Log.h"

#include <deque>
#include <exception>
#include <map>

namespace engine {

namespace {
// Both maps point into `types`, so the three must be filled and cleared together.
struct RegistryState {
    std::deque<ComponentType> types; // a deque keeps the addresses stable as types are added
    std::map<std::string, ComponentType*, std::less<>> byName;
    std::map<std::type_index, ComponentType*> byType;
};
RegistryState& State() {
    // Built on the first call, so a registration that runs during static initialisation finds it
    // ready.
    static RegistryState state;
    return state;
}

// The result says that the operation was run, not that it succeeded: a std::exception is logged
// and still gives true.
bool SafeCall(const OperationInfo& op, Component& component, const OperationArg& argument) {
    try {
        op.call(component, argument);
    } catch (const std::exception& e) {
        Log::Error("Operation '" + op.name + "' on '" + component.Object().Name() +
                   "' threw: " + e.what());
    }
    return true;
}
} // namespace

ComponentType& ComponentRegistry::Add(std::string name, std::type_index type,
                                      std::function<std::unique_ptr<Component>()> factory) {
    RegistryState& s = State();
    // A known type gets its first entry back, and the new name and factory are ignored. This lets
    // the same registration run more than once.
    if (auto it = s.byType.find(type); it != s.byType.end()) {
        return *it->second;
    }
    if (s.byName.count(name) != 0) {
        Log::Error("Component type name '" + name + "' is registered twice for different types");
    }
    // The name is copied here because the map below needs it again. On a name clash the newer type
    // takes over the name, while the older one is still found by its C++ type.
    ComponentType& added = s.types.emplace_back(name, type, std::move(factory));
    s.byName[name] = &added;
    s.byType[type] = &added;
    return added;
}

// Current names win over old ones: the old names are scanned only after the map has no match.
const ComponentType* ComponentRegistry::Find(std::string_view name) {
    RegistryState& s = State();
    if (auto it = s.byName.find(name); it != s.byName.end()) {
        return it->second;
    }
    for (const ComponentType& type : s.types) {
        for (const std::string& old : type.OldNames()) {
            if (old == name) {
                return &type;
            }
        }
    }
    return nullptr;
}

// Matches the exact type, so a class derived from a registered one is not found through its base.
const ComponentType* ComponentRegistry::FindFor(const Component& component) {
    RegistryState& s = State();
    auto it = s.byType.find(typeid(component));
    return it != s.byType.end() ? it->second : nullptr;
}

std::vector<const ComponentType*> ComponentRegistry::All() {
    std::vector<const ComponentType*> out;
    for (const ComponentType& type : State().types) {
        out.push_back(&type);
    }
    return out;
}

bool ComponentRegistry::SetField(Component& component, std::string_view field,
                                 const FieldValue& value) {
    const ComponentType* type = FindFor(component);
    const FieldInfo* info = type != nullptr ? type->FindField(field) : nullptr;
    if (info == nullptr || !info->set) {
        Log::Error("SetField: " + std::string(type ? type->Name() : "an unregistered type") +
                   " has no field '" + std::string(field) + "'");
        return false;
    }
    // The setter returns false when the value is of the wrong kind. `type` cannot be null here,
    // since `info` came from it.
    if (!info->set(component, value)) {
        Log::Error("SetField: " + type->Name() + "." + info->name + " takes a " +
                   std::string(FieldKindName(info->kind)));
        return false;
    }
    return true;
}

// An unknown type, an unknown field or a field without a getter gives nullopt, with no log entry.
std::optional<FieldValue> ComponentRegistry::GetField(const Component& component,
                                                      std::string_view field) {
    const ComponentType* type = FindFor(component);
    const FieldInfo* info = type != nullptr ? type->FindField(field) : nullptr;
    if (info == nullptr || !info->get) {
        return std::nullopt;
    }
    return info->get(component);
}

bool ComponentRegistry::Call(Component& component, std::string_view operation,
                             const OperationArg& argument) {
    const ComponentType* type = FindFor(component);
    const OperationInfo* op = type != nullptr ? type->FindOperation(operation) : nullptr;
    if (op == nullptr) {
        Log::Error("Call: " + std::string(type ? type->Name() : "an unregistered type") + " on '" +
                   component.Object().Name() + "' has no operation '" + std::string(operation) +
                   "'");
        return false;
    }
    return SafeCall(*op, component, argument);
}

bool ComponentRegistry::CallOnObject(GameObject& object, std::string_view operation,
                                     const OperationArg& argument) {
    const bool any = TryCallOnObject(object, operation, argument);
    if (!any) {
        Log::Error("No component on '" + object.Name() + "' has an operation '" +
                   std::string(operation) + "'");
    }
    return any;
}

bool ComponentRegistry::TryCallOnObject(GameObject& object, std::string_view operation,
                                        const OperationArg& argument) {
    bool any = false;
    // By index: an operation may add components to the object.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        const ComponentType* type = FindFor(c);
        if (const OperationInfo* op = type ? type->FindOperation(operation) : nullptr) {
            // The call stands left of `||` so that it runs for each component that has the
            // operation. The other way round, the first hit would skip the rest.
            any = SafeCall(*op, c, argument) || any;
        }
    }
    return any;
}

// A call without a component name goes to all components of the target that have the operation.
// With a name, it goes to the first component of that type only.
bool ComponentRegistry::Invoke(const OperationCall& call) {
    GameObject* target = call.target.Get();
    if (target == nullptr) {
        Log::Warning("A bound call to '" + call.operation + "' has lost its target");
        return false;
    }
    if (call.component.empty()) {
        return CallOnObject(*target, call.operation, call.argument);
    }
    const ComponentType* type = Find(call.component);
    // The null check matters: FindFor gives null for an unregistered component, which would
    // otherwise equal an unknown `type`.
    for (std::size_t i = 0; type != nullptr && i < target->ComponentCount(); ++i) {
        Component& c = target->ComponentAt(i);
        if (FindFor(c) == type) {
            return Call(c, call.operation, call.argument);
        }
    }
    Log::Error("'" + target->Name() + "' has no " + call.component + " for the call to '" +
               call.operation + "'");
    return false;
}

// Pointers and references to types handed out earlier dangle after this.
void ComponentRegistry::Clear() {
    State() = RegistryState{};
}

} // namespace engine
