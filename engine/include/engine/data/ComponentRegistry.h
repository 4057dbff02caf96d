#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/ComponentType.h"
#include "engine/data/TypeBuilderFwd.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

namespace detail {

template <class V>
struct FieldTraits;

inline bool NumberFrom(const FieldValue& value, double& out) {
    if (const int* i = std::get_if<int>(&value)) {
        out = *i;
        return true;
    }
    if (const float* f = std::get_if<float>(&value)) {
        out = *f;
        return true;
    }
    return false;
}

template <>
struct FieldTraits<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static bool From(const FieldValue& v, bool& out) {
        const bool* b = std::get_if<bool>(&v);
        return b != nullptr && ((out = *b), true);
    }
    static FieldValue To(bool v) { return v; }
};
template <>
struct FieldTraits<int> {
    static constexpr FieldKind kind = FieldKind::Int;
    static bool From(const FieldValue& v, int& out) {
        double d = 0;
        return NumberFrom(v, d) && ((out = static_cast<int>(d)), true);
    }
    static FieldValue To(int v) { return v; }
};
template <>
struct FieldTraits<float> {
    static constexpr FieldKind kind = FieldKind::Float;
    static bool From(const FieldValue& v, float& out) {
        double d = 0;
        return NumberFrom(v, d) && ((out = static_cast<float>(d)), true);
    }
    static FieldValue To(float v) { return v; }
};
template <>
struct FieldTraits<double> {
    static constexpr FieldKind kind = FieldKind::Float;
    static bool From(const FieldValue& v, double& out) { return NumberFrom(v, out); }
    static FieldValue To(double v) { return static_cast<float>(v); }
};
template <class V, FieldKind K>
struct PlainTraits {
    static constexpr FieldKind kind = K;
    static bool From(const FieldValue& v, V& out) {
        const V* p = std::get_if<V>(&v);
        return p != nullptr && ((out = *p), true);
    }
    static FieldValue To(const V& v) { return v; }
};
template <>
struct FieldTraits<std::string> : PlainTraits<std::string, FieldKind::String> {};
template <>
struct FieldTraits<Vector2> : PlainTraits<Vector2, FieldKind::Vector2> {};
template <>
struct FieldTraits<Color> : PlainTraits<Color, FieldKind::Color> {};
template <>
struct FieldTraits<std::vector<float>> : PlainTraits<std::vector<float>, FieldKind::FloatList> {};
template <>
struct FieldTraits<std::vector<int>> : PlainTraits<std::vector<int>, FieldKind::IntList> {};
template <>
struct FieldTraits<std::vector<std::string>>
    : PlainTraits<std::vector<std::string>, FieldKind::StringList> {};
template <>
struct FieldTraits<std::vector<Color>> : PlainTraits<std::vector<Color>, FieldKind::ColorList> {};
template <>
struct FieldTraits<std::vector<OperationCall>>
    : PlainTraits<std::vector<OperationCall>, FieldKind::CallList> {};

// A reference to an object, or to the first component of type C on it.
template <class C>
C* FromObject(GameObject* object) {
    if constexpr (std::is_same_v<C, GameObject>) {
        return object;
    } else {
        return object != nullptr ? object->GetComponent<C>() : nullptr;
    }
}
template <class C>
GameObject* ToObject(C* target) {
    if constexpr (std::is_same_v<C, GameObject>) {
        return target;
    } else {
        return target != nullptr ? &target->Object() : nullptr;
    }
}
template <class C>
struct FieldTraits<Weak<C>> {
    static constexpr FieldKind kind = FieldKind::Object;
    static bool From(const FieldValue& v, Weak<C>& out) {
        if (std::holds_alternative<std::monostate>(v)) {
            out.Reset();
            return true;
        }
        GameObject* const* p = std::get_if<GameObject*>(&v);
        if (p == nullptr) {
            return false;
        }
        out = Weak<C>(FromObject<C>(*p));
        return *p == nullptr || out.Get() != nullptr;
    }
    static FieldValue To(const Weak<C>& v) { return ToObject<C>(v.Get()); }
};
template <class C>
struct FieldTraits<std::vector<Weak<C>>> {
    static constexpr FieldKind kind = FieldKind::ObjectList;
    static bool From(const FieldValue& v, std::vector<Weak<C>>& out) {
        const auto* p = std::get_if<std::vector<GameObject*>>(&v);
        if (p == nullptr) {
            return false;
        }
        out.clear();
        bool complete = true;
        for (GameObject* o : *p) {
            out.emplace_back(FromObject<C>(o));
            complete = complete && (o == nullptr || out.back().Get() != nullptr);
        }
        return complete;
    }
    static FieldValue To(const std::vector<Weak<C>>& v) {
        std::vector<GameObject*> objects;
        for (const auto& w : v) {
            objects.push_back(ToObject<C>(w.Get()));
        }
        return objects;
    }
};

template <class V>
FieldKind KindOf() {
    if constexpr (std::is_enum_v<V>) {
        return FieldKind::Int;
    } else {
        return FieldTraits<V>::kind;
    }
}
template <class V>
bool ValueFrom(const FieldValue& value, V& out) {
    if constexpr (std::is_enum_v<V>) {
        int i = 0;
        return FieldTraits<int>::From(value, i) && ((out = static_cast<V>(i)), true);
    } else {
        return FieldTraits<V>::From(value, out);
    }
}
template <class V>
FieldValue ValueTo(const V& v) {
    if constexpr (std::is_enum_v<V>) {
        return static_cast<int>(v);
    } else {
        return FieldTraits<V>::To(v);
    }
}

template <class A>
std::remove_cvref_t<A> ArgumentAs(const OperationArg& arg) {
    using Plain = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<Plain, std::string> || std::is_same_v<Plain, std::string_view>) {
        const std::string* s = std::get_if<std::string>(&arg);
        return s != nullptr ? Plain(*s) : Plain();
    } else if constexpr (std::is_same_v<Plain, bool>) {
        const bool* b = std::get_if<bool>(&arg);
        return b != nullptr && *b;
    } else {
        if (const int* i = std::get_if<int>(&arg)) {
            return static_cast<Plain>(*i);
        }
        if (const float* f = std::get_if<float>(&arg)) {
            return static_cast<Plain>(*f);
        }
        return Plain{};
    }
}

} // namespace detail

// Declares one component type's fields and operations. A component type describes itself
// beside its own definition, in a static member the registry calls when the type registers:
//
//     class Door : public engine::Component {
//     public:
//         static void Describe(engine::TypeBuilder<Door> type); // in Door.cpp
//
// A base class describes the fields it holds the same way, and a derived type's Describe calls
// it (`Graphic::Describe(type)`); a derived type without a Describe of its own gets its base's.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(&type) {}
    // The same type seen as one of its bases, so that a base class describes its own fields.
    template <class Derived>
    requires(std::is_base_of_v<T, Derived> && !std::is_same_v<T, Derived>)
        TypeBuilder(const TypeBuilder<Derived>& derived)
        : type_(&derived.Type()) {}

    // The component's own switch, as the field "enabled".
    TypeBuilder& EnabledField() {
        return Property<bool>(
            "enabled", [](const T& c) { return c.Enabled(); },
            [](T& c, bool v) { c.SetEnabled(v); });
    }

    // A key that older data files used for this type.
    TypeBuilder& OldName(std::string name) {
        type_->AddOldName(std::move(name));
        return *this;
    }

    // A data member: bool, int, float, double, enums (as int), std::string, Vector2, Color,
    // Weak<GameObject> or Weak<SomeComponent> (an object by path), and vectors of float, int,
    // std::string, Color, Weak<...> and OperationCall.
    template <class V>
    TypeBuilder& Field(std::string name, V T::*member) {
        FieldInfo info;
        info.name = std::move(name);
        info.kind = detail::KindOf<V>();
        info.set = [member](Component& c, const FieldValue& v) {
            return detail::ValueFrom<V>(v, static_cast<T&>(c).*member);
        };
        info.get = [member](const Component& c) {
            return detail::ValueTo<V>(static_cast<const T&>(c).*member);
        };
        type_->AddField(std::move(info));
        return *this;
    }

    // A value read and written through functions (a setter with side effects, a private field).
    template <class V>
    TypeBuilder& Property(std::string name, std::function<V(const T&)> get,
                          std::function<void(T&, V)> set) {
        FieldInfo info;
        info.name = std::move(name);
        info.kind = detail::KindOf<V>();
        info.set = [set](Component& c, const FieldValue& v) {
            V value{};
            if (!detail::ValueFrom<V>(v, value)) {
                return false;
            }
            set(static_cast<T&>(c), std::move(value));
            return true;
        };
        if (get) {
            info.get = [get](const Component& c) {
                return detail::ValueTo<V>(get(static_cast<const T&>(c)));
            };
        }
        type_->AddField(std::move(info));
        return *this;
    }

    // An asset path ("Sprites/Door") of resource kind `assetKind` ("Sprite"); the data checker
    // proves the asset exists. `set` usually loads it.
    TypeBuilder& Asset(std::string name, std::string assetKind,
                       std::function<void(T&, const std::string&)> set,
                       std::function<std::string(const T&)> get = {}) {
        return AssetField(std::move(name), std::move(assetKind), FieldKind::Asset, std::move(set),
                          std::move(get));
    }
    TypeBuilder& AssetList(std::string name, std::string assetKind,
                           std::function<void(T&, const std::vector<std::string>&)> set,
                           std::function<std::vector<std::string>(const T&)> get = {}) {
        return AssetField(std::move(name), std::move(assetKind), FieldKind::AssetList,
                          std::move(set), std::move(get));
    }

    // The field added last names states (or triggers) of the Animator on the component's own
    // object; the data checker looks them up in its controller.
    TypeBuilder& NamesAnimator(AnimatorName names) {
        type_->MarkLastFieldNames(names);
        return *this;
    }
    // States or triggers the type's code uses by name on the Animator of its own object
    // (`objectField` empty) or of the object that field refers to.
    TypeBuilder& UsesAnimator(std::string objectField, AnimatorName kind,
                              std::vector<std::string> names) {
        type_->AddAnimatorNameUse({std::move(objectField), kind, std::move(names)});
        return *this;
    }

    // Exposed parameters the type's code sets on the mixer its field `mixerField` names.
    TypeBuilder& UsesMixerParameters(std::string mixerField, std::vector<std::string> names) {
        type_->AddMixerParameterUse({std::move(mixerField), std::move(names)});
        return *this;
    }

    // A named operation for button bindings and clip events.
    TypeBuilder& Operation(std::string name, void (T::*fn)()) {
        type_->AddOperation({std::move(name), [fn](Component& c, const OperationArg&) {
                                 (static_cast<T&>(c).*fn)();
                             }});
        return *this;
    }
    template <class A>
    TypeBuilder& Operation(std::string name, void (T::*fn)(A)) {
        type_->AddOperation({std::move(name), [fn](Component& c, const OperationArg& arg) {
                                 (static_cast<T&>(c).*fn)(detail::ArgumentAs<A>(arg));
                             }});
        return *this;
    }
    TypeBuilder& Operation(std::string name, std::function<void(T&, const OperationArg&)> fn) {
        type_->AddOperation({std::move(name), [fn](Component& c, const OperationArg& arg) {
                                 fn(static_cast<T&>(c), arg);
                             }});
        return *this;
    }

    ComponentType& Type() const { return *type_; }

private:
    template <class V>
    TypeBuilder& AssetField(std::string name, std::string assetKind, FieldKind kind,
                            std::function<void(T&, const V&)> set, std::function<V(const T&)> get) {
        FieldInfo info;
        info.name = std::move(name);
        info.kind = kind;
        info.assetKind = std::move(assetKind);
        info.set = [set](Component& c, const FieldValue& v) {
            const V* p = std::get_if<V>(&v);
            if (p == nullptr) {
                return false;
            }
            set(static_cast<T&>(c), *p);
            return true;
        };
        if (get) {
            info.get = [get](const Component& c) {
                return FieldValue(get(static_cast<const T&>(c)));
            };
        }
        type_->AddField(std::move(info));
        return *this;
    }

    ComponentType* type_; // owned by the registry, lives for the process
};

// The table of component types that data files may name. Each library has one function that
// registers its types, one line each (`ComponentRegistry::Register<Door>("Door");`), and the app,
// the data checker and tests call those functions. A function call rather than static objects
// that register themselves: the linker drops an unreferenced object file of a static library,
// and its type with it. Registering a type again keeps the table as it is and describes the
// same fields again (a field of one name replaces the first), so those functions may run more
// than once.
class ComponentRegistry {
public:
    // Adds T under `name` and lets it describe itself (TypeBuilder) when it has a Describe.
    template <class T>
    static TypeBuilder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        std::function<std::unique_ptr<Component>()> factory;
        if constexpr (std::is_default_constructible_v<T>) {
            factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        }
        TypeBuilder<T> builder(Add(std::move(name), typeid(T), std::move(factory)));
        if constexpr (requires { T::Describe(builder); }) {
            T::Describe(builder);
        }
        return builder;
    }

    // By current name or by an old name; null when unknown.
    static const ComponentType* Find(std::string_view name);
    // The registered type of this component's dynamic type, or null.
    static const ComponentType* FindFor(const Component& component);
    static std::vector<const ComponentType*> All();

    // Fields by name at run time (animation clips). Unknown names or values of the wrong kind
    // are logged and give false.
    static bool SetField(Component& component, std::string_view field, const FieldValue& value);
    static std::optional<FieldValue> GetField(const Component& component, std::string_view field);

    // Calls a named operation of this component; false (logged) when it has none by that name.
    static bool Call(Component& component, std::string_view operation,
                     const OperationArg& argument = {});
    // Calls the operation on every component of the object that has it (clip events); false
    // when none has it.
    static bool CallOnObject(GameObject& object, std::string_view operation,
                             const OperationArg& argument = {});
    // The same without the log line, for a caller that reports the miss its own way.
    static bool TryCallOnObject(GameObject& object, std::string_view operation,
                                const OperationArg& argument = {});
    // A call from data (a button binding); false when its target or operation is gone.
    static bool Invoke(const OperationCall& call);

    // Forgets every type (tests that build a registry of their own).
    static void Clear();

private:
    static ComponentType& Add(std::string name, std::type_index type,
                              std::function<std::unique_ptr<Component>()> factory);
};

} // namespace engine
