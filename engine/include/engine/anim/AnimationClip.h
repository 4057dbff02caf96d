#pragma once

#include "engine/data/DataError.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One value a clip writes: a number, a vector or colour (up to four numbers), a flag or a text
// (a sprite path, for instance).
struct AnimatedValue {
    enum class Kind { Number, Vector, Bool, Text };
    Kind kind = Kind::Number;
    std::array<float, 4> numbers{}; // Number uses [0]; Vector uses the first `size`
    int size = 1;
    bool flag = false;
    std::string text;

    float Number() const { return numbers[0]; }
};

// A property of one object over time. `path` is the object's child path from the animated
// object ("" for the object itself); `property` is what the animator writes:
//   "Transform.localPosition" / "Transform.localScale" (vectors), "Transform.localRotation"
//   (degrees), "GameObject.active" (flag), or "<Component>.<field>" through the component
//   registry, optionally with ".x" ".y" ".z" ".r" ".g" ".b" ".a" to write one part of a vector
//   or colour field ("SpriteRenderer.color.a").
struct AnimationCurve {
    struct Key {
        float time = 0.0f;
        AnimatedValue value;
    };
    std::string path;
    std::string property;
    AnimatedValue::Kind kind = AnimatedValue::Kind::Number;
    bool stepped = false;  // numbers and vectors hold until the next key instead of blending
    std::vector<Key> keys; // sorted by time

    AnimatedValue Sample(float time) const;
};

// A named operation called on the components of the animated object when playback passes
// `time`, with an optional argument.
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0.0f;
    bool hasString = false;
    bool hasFloat = false;
    int line = 0; // in the clip's file, for the data checker; 0 for clips made in code
};

// Keyframed curves and events, made from a data file:
//
//   length: 1.0            # seconds; default: the last key or event
//   loop: false
//   curves:
//     - path: Didoz
//       property: Transform.localPosition
//       keys: [[0, [0, -1]], [1, [2, -1]]]
//     - path: Door
//       property: SpriteRenderer.sprite
//       keys: [[0, Sprites/DoorClosed], [0.5, Sprites/DoorOpen]]
//     - {property: Image.fillAmount, stepped: true, keys: [[0, 0], [0.5, 1]]}
//     - {property: SpriteRenderer.color, keys: [[0, "#FFFFFF"], [1, "#FF000080"]]}
//   events:
//     - {time: 0.5, function: TriggerOpenDoor}
//     - {time: 1.0, function: OnAnimationCompleted, string: Door}
//
// A colour is written as four numbers or as "#RRGGBB[AA]". Numbers and vectors blend linearly
// between keys, flags and texts hold; before the first key the first value holds, after the last
// the last. Immutable once made.
class AnimationClip {
public:
    // Null, with a log line naming `origin` and the line, for a text that is not a valid clip.
    static std::shared_ptr<AnimationClip> Parse(std::string_view text, const std::string& origin);
    // The same, with each problem added to `errors` (file, line, field) instead of logged; never
    // throws.
    static std::shared_ptr<AnimationClip> Parse(std::string_view text, const std::string& origin,
                                                std::vector<DataError>& errors);

    AnimationClip(std::string name, float length, bool loop, std::vector<AnimationCurve> curves,
                  std::vector<AnimationEvent> events);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loop() const { return loop_; }
    const std::vector<AnimationCurve>& Curves() const { return curves_; }
    const std::vector<AnimationEvent>& Events() const { return events_; } // sorted by time

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationCurve> curves_;
    std::vector<AnimationEvent> events_;
};

} // namespace engine
