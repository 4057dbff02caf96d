/*
 * Ties animation and audio into the engine's registries. RegisterMediaComponents installs resource
 * loaders that go through the caches of AnimationResources and AudioResources, hands Animator its
 * two callbacks and registers the component types. From then on a sampled property goes through
 * WriteRegistered, which finds a component by its type name and sets a field through
 * ComponentRegistry, while a clip event goes through CallEvent. A property that matches no
 * component or part comes back as false.
 */
#include "engine/anim/MediaComponents.h"

#include "engine/anim/AnimationResources.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// Compares registered type names and returns the first match in component order, so of two
// components of one type only the first can be reached. A component for which FindFor gives null
// is passed over.
Component* FindByType(GameObject& object, std::string_view type) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        const ComponentType* t = ComponentRegistry::FindFor(c);
        if (t && t->Name() == type) {
            return &c;
        }
    }
    return nullptr;
}

// A sampled value as the registry takes it: two numbers are a Vector2, three or four a Color.
FieldValue ToField(const AnimatedValue& v) {
    switch (v.kind) {
    case AnimatedValue::Kind::Number:
        return v.numbers[0];
    case AnimatedValue::Kind::Bool:
        return v.flag;
    case AnimatedValue::Kind::Text:
        return v.text;
    case AnimatedValue::Kind::Vector:
        if (v.size == 1) {
            return v.numbers[0];
        }
        if (v.size == 2) {
            return Vector2{v.numbers[0], v.numbers[1]};
        }
        // Any vector size other than 1 or 2 ends here. Three numbers such as 0.2, 0.4, 0.6 get
        // alpha 1, while four keep their own alpha.
        return Color{v.numbers[0], v.numbers[1], v.numbers[2], v.size == 4 ? v.numbers[3] : 1.0f};
    }
    return {};
}

// "color.a" on a Color field, "offset.y" on a Vector2 field: read, change the one part, write.
bool WritePart(Component& c, const std::string& field, char part, float value) {
    // This is a local value: changing a part of it does nothing to the component until SetField at
    // the end writes the whole field back.
    std::optional<FieldValue> current = ComponentRegistry::GetField(c, field);
    if (!current) {
        return false;
    }
    if (Color* color = std::get_if<Color>(&*current)) {
        float* slot = part == 'r'   ? &color->r
                      : part == 'g' ? &color->g
                      : part == 'b' ? &color->b
                      : part == 'a' ? &color->a
                                    : nullptr;
        if (!slot) {
            return false;
        }
        *slot = value;
    } else if (Vector2* vector = std::get_if<Vector2>(&*current)) {
        float* slot = part == 'x' ? &vector->x : part == 'y' ? &vector->y : nullptr;
        if (!slot) {
            return false;
        }
        *slot = value;
    } else {
        return false;
    }
    return ComponentRegistry::SetField(c, field, *current);
}

// Splits at the first dot into type and field, then splits the field at its next dot into field
// and part. "Sprite.color.a" gives type "Sprite", field "color" and part "a"; "Sprite.color" goes
// straight to SetField.
bool WriteRegistered(GameObject& target, std::string_view property, const AnimatedValue& value) {
    const auto dot = property.find('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    Component* c = FindByType(target, property.substr(0, dot));
    if (!c) {
        return false;
    }
    std::string field(property.substr(dot + 1));
    const auto partDot = field.find('.');
    if (partDot != std::string::npos) {
        // Holds everything after the second dot, so "color.a.b" yields the part "a.b", which the
        // one-letter test refuses.
        const std::string part = field.substr(partDot + 1);
        field.resize(partDot);
        return part.size() == 1 && WritePart(*c, field, part[0], value.Number());
    }
    return ComponentRegistry::SetField(*c, field, ToField(value));
}

// A string parameter wins over a float one when both are set. With neither, the argument stays
// default-constructed.
bool CallEvent(GameObject& object, const AnimationEvent& event) {
    OperationArg arg;
    if (event.hasString) {
        arg = event.stringParameter;
    } else if (event.hasFloat) {
        arg = event.floatParameter;
    }
    return ComponentRegistry::TryCallOnObject(object, event.function, arg);
}

} // namespace

// Calling this again empties the audio cache, so AudioResources::Clip decodes a path afresh and a
// clip held from before no longer compares equal to the new one.
void RegisterMediaComponents() {
    // One way to find files and one cache per kind: a clip loaded through Resources or named
    // by a component is the same object, so identity tests (is this the clip playing?) hold.
    AudioResources::SetLocator(
        [](std::string_view kind, std::string_view path) { return Resources::Locate(kind, path); });
    // A fresh start, like the engine's own resource cache: call this before loading media.
    AudioResources::ClearCache();
    AnimationResources::ClearCache();
    Resources::RegisterLoader<AnimationClip>(
        "AnimationClip", {".yaml"}, [](const std::filesystem::path&, std::string_view path) {
            // The cast drops only the const, and the result shares ownership with the cached
            // pointer, so Resources and the cache refer to one object. The file path argument goes
            // unused, because the cache is asked by resource path.
            return std::const_pointer_cast<AnimationClip>(
                AnimationResources::Clip(std::string(path)));
        });
    Resources::RegisterLoader<AnimatorController>(
        "AnimatorController", {".yaml"}, [](const std::filesystem::path&, std::string_view path) {
            return std::const_pointer_cast<AnimatorController>(
                AnimationResources::Controller(std::string(path)));
        });
    Resources::RegisterLoader<AudioClip>(
        "AudioClip", {".ogg", ".wav"}, [](const std::filesystem::path&, std::string_view path) {
            return std::const_pointer_cast<AudioClip>(AudioResources::Clip(std::string(path)));
        });
    Resources::RegisterPreloader(
        "AudioClip", [](const std::vector<std::string>& paths) { AudioResources::Preload(paths); });
    Resources::RegisterLoader<AudioMixer>("AudioMixer", {".yaml"},
                                          [](const std::filesystem::path&, std::string_view path) {
                                              // Mixers are already handed out as non-const, so no
                                              // cast is needed here.
                                              return AudioResources::Mixer(std::string(path));
                                          });

    // Animator reaches other components only through these two functions here, which keeps the
    // registry lookup by name on this side.
    Animator::SetPropertyWriter(WriteRegistered);
    Animator::SetOperationInvoker(CallEvent);

    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<AudioSource>("AudioSource");
}

} // namespace engine
