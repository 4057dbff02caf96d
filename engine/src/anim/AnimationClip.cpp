/*
 * Reads animation clips from YAML and samples their curves. Parse checks the text while it gathers
 * curves, events and the length; the first problem throws and ends the parse, so the caller gets a
 * complete clip or null with an entry in the error list. Sample relies on what Parse ensures: a
 * curve's keys are sorted by time and share one kind and size.
 */
#include "engine/anim/AnimationClip.h"

#include "AnimationParse.h"

#include "engine/platform/Log.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

using ParseError = AnimationParseError;

// "#RRGGBB" or "#RRGGBBAA": a colour as four numbers from 0 to 1.
bool ReadHexColour(const std::string& text, AnimatedValue& value) {
    // Checking the length and digits first means the stoi below cannot fail. A false return leaves
    // the value untouched for the caller.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        return false;
    }
    value.kind = AnimatedValue::Kind::Vector;
    value.size = 4;
    // Opaque unless the text has its own alpha digits, which the loop then writes over this.
    value.numbers[3] = 1.0f;
    // Takes two digits per step: "#FF8000" has 7 characters and gives three steps, 1.0, 128/255
    // (about 0.5) and 0.0, while 9 characters give a fourth step for alpha.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        value.numbers[i] =
            static_cast<float>(std::stoi(text.substr(1 + i * 2, 2), nullptr, 16)) / 255.0f;
    }
    return true;
}

// Decides the kind from the written form: a list is a vector, and a scalar is tried as a flag, a
// number and a hex colour before it counts as text. YAML quotes make no difference, so a quoted
// "5" is a number too.
AnimatedValue ReadValue(const YAML::Node& node) {
    AnimatedValue value;
    if (node.IsSequence()) {
        if (node.size() < 1 || node.size() > 4) {
            throw ParseError(node.Mark(), "a vector key has 1 to 4 numbers");
        }
        value.kind = AnimatedValue::Kind::Vector;
        value.size = static_cast<int>(node.size());
        for (std::size_t i = 0; i < node.size(); ++i) {
            value.numbers[i] = node[i].as<float>();
        }
        return value;
    }
    if (!node.IsScalar()) {
        throw ParseError(node.Mark(),
                         "a key value is a number, a list of numbers, a flag or a text");
    }
    const std::string text = node.Scalar();
    if (text == "true" || text == "false") {
        value.kind = AnimatedValue::Kind::Bool;
        value.flag = text == "true";
        return value;
    }
    try {
        std::size_t used = 0;
        const float number = std::stof(text, &used);
        // The number must use up the whole text: "12px" stops after 2 of 4 characters and goes on
        // to be text. Where stof throws, as for "walk", the empty catch lets the next forms be
        // tried.
        if (used == text.size()) {
            value.kind = AnimatedValue::Kind::Number;
            value.numbers[0] = number;
            return value;
        }
    } catch (const std::exception&) {
    }
    if (ReadHexColour(text, value)) {
        return value;
    }
    value.kind = AnimatedValue::Kind::Text;
    value.text = text;
    return value;
}

// YAML can write infinity and not-a-number as floats, which would upset the sorting and the clip's
// length, so both are refused here.
float ReadTime(const YAML::Node& node) {
    const float t = node.as<float>();
    if (!std::isfinite(t) || t < 0.0f) {
        throw ParseError(node.Mark(), "times are finite and not negative");
    }
    return t;
}

} // namespace

AnimatedValue AnimationCurve::Sample(float time) const {
    if (keys.empty()) {
        return {};
    }
    // Finds the first key later than the time, so the key before it is the last one at or before
    // the time. Of several keys at the same time, the last in order wins.
    auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before the first key the curve holds that key's value; after the last key it holds the last
    // value.
    if (after == keys.begin()) {
        return keys.front().value;
    }
    const Key& a = *(after - 1);
    if (after == keys.end() || stepped || kind == AnimatedValue::Kind::Bool ||
        kind == AnimatedValue::Kind::Text) {
        return a.value;
    }
    const Key& b = *after;
    const float span = b.time - a.time;
    // Keys at 1 and 3 with values 10 and 20, sampled at 1.5: the span is 2, f is 0.25 and the
    // result is 12.5.
    const float f = span > 0.0f ? (time - a.time) / span : 1.0f;
    AnimatedValue v = a.value;
    for (int i = 0; i < v.size; ++i) {
        const auto k = static_cast<std::size_t>(i);
        v.numbers[k] = a.value.numbers[k] + (b.value.numbers[k] - a.value.numbers[k]) * f;
    }
    return v;
}

AnimationClip::AnimationClip(std::string name, float length, bool loop,
                             std::vector<AnimationCurve> curves, std::vector<AnimationEvent> events)
    : name_(std::move(name)), length_(length), loop_(loop), curves_(std::move(curves)),
      events_(std::move(events)) {
    // A stable sort, so events at the same time keep the order they were given in.
    std::ranges::stable_sort(events_, {}, &AnimationEvent::time);
}

// For callers that don't collect errors: whatever the other overload reports goes to the log.
std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string_view text,
                                                    const std::string& origin) {
    std::vector<DataError> errors;
    auto clip = Parse(text, origin, errors);
    LogAnimationErrors(errors);
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string_view text,
                                                    const std::string& origin,
                                                    std::vector<DataError>& errors) {
    try {
        const YAML::Node root = YAML::Load(std::string(text));
        if (!root.IsMap()) {
            throw ParseError(root.Mark(), "a clip is a map with curves and events");
        }
        // Latest time of any key or event, used as the length when the file gives none.
        float end = 0.0f;
        std::vector<AnimationCurve> curves;
        if (const YAML::Node list = root["curves"]) {
            if (!list.IsSequence()) {
                throw ParseError(list.Mark(), "curves must be a list", "curves");
            }
            for (const YAML::Node& c : list) {
                AnimationCurve curve;
                curve.path = c["path"] ? c["path"].as<std::string>() : "";
                if (!c["property"] || c["property"].as<std::string>().empty()) {
                    throw ParseError(c.Mark(), "a curve needs a property", "curves.property");
                }
                curve.property = c["property"].as<std::string>();
                curve.stepped = c["stepped"] && c["stepped"].as<bool>();
                const YAML::Node keys = c["keys"];
                if (!keys || !keys.IsSequence() || keys.size() == 0) {
                    throw ParseError(c.Mark(), "curve " + curve.property + " has no keys");
                }
                for (const YAML::Node& k : keys) {
                    if (!k.IsSequence() || k.size() != 2) {
                        throw ParseError(k.Mark(), "a key is [time, value]");
                    }
                    AnimationCurve::Key key{ReadTime(k[0]), ReadValue(k[1])};
                    // The first key sets the kind and size for the curve, because Sample blends
                    // number by number. A hex colour and a list of four numbers may mix, as both
                    // are vectors of size 4; a list of two and a plain number may not.
                    if (!curve.keys.empty() && (key.value.kind != curve.kind ||
                                                key.value.size != curve.keys[0].value.size)) {
                        throw ParseError(k.Mark(), "keys of curve " + curve.property +
                                                       " hold values of different kinds");
                    }
                    curve.kind = key.value.kind;
                    end = std::max(end, key.time);
                    curve.keys.push_back(std::move(key));
                }
                // Keys may be written in any order, but Sample's binary search needs them sorted.
                // Keys at equal times stay in file order.
                std::ranges::stable_sort(curve.keys, {}, &AnimationCurve::Key::time);
                curves.push_back(std::move(curve));
            }
        }
        std::vector<AnimationEvent> events;
        if (const YAML::Node list = root["events"]) {
            if (!list.IsSequence()) {
                throw ParseError(list.Mark(), "events must be a list", "events");
            }
            for (const YAML::Node& e : list) {
                AnimationEvent event;
                if (!e["time"] || !e["function"]) {
                    throw ParseError(e.Mark(), "an event needs a time and a function", "events");
                }
                event.time = ReadTime(e["time"]);
                event.function = e["function"].as<std::string>();
                // YAML marks count lines from 0, people from 1.
                event.line = e["function"].Mark().line + 1;
                // The flags tell a parameter that was left out from one written as empty or 0.
                if (e["string"]) {
                    event.hasString = true;
                    event.stringParameter = e["string"].as<std::string>();
                }
                if (e["float"]) {
                    event.hasFloat = true;
                    event.floatParameter = e["float"].as<float>();
                }
                end = std::max(end, event.time);
                events.push_back(std::move(event));
            }
        }
        // A written length replaces the latest time, whether it is shorter or longer.
        float length = end;
        if (root["length"]) {
            length = ReadTime(root["length"]);
        }
        const bool loop = root["loop"] && root["loop"].as<bool>();
        // A clip whose keys all sit at time 0 ends up with length 0, so it can loop only if the
        // file writes a length.
        if (loop && length <= 0.0f) {
            throw ParseError(root.Mark(), "a looping clip needs a length above 0");
        }
        return std::make_shared<AnimationClip>(origin, length, loop, std::move(curves),
                                               std::move(events));
    } catch (const ParseError& e) {
        // This type is caught first because the std::exception branch would also match it and lose
        // the line and field.
        errors.push_back(AnimationDataError(origin, e.mark, e.field, e.what()));
    } catch (const YAML::Exception& e) {
        errors.push_back(AnimationDataError(origin, e.mark, "", e.msg));
    } catch (const std::exception& e) {
        errors.push_back(DataError{origin, 0, "", e.what()});
    }
    return nullptr;
}

} // namespace engine
