/*
 * Reads animator controllers from YAML: first the triggers, then each layer with its states,
 * transitions and default state. Transitions may name states that come later in the file, so a
 * layer is read in full before names are turned into state indexes. A mistake in the structure
 * throws and the whole controller is refused, while a clip that does not load is only reported and
 * its state stays without one.
 */
#include "engine/anim/AnimatorController.h"

#include "AnimationParse.h"

#include "engine/platform/Log.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

using ParseError = AnimationParseError;

// A missing key and an empty text look the same to callers, which test for empty. A value that
// cannot be read as text throws.
std::string Text(const YAML::Node& node, const char* key) {
    return node[key] ? node[key].as<std::string>() : std::string();
}

// Checks what can be judged from the transition alone and the declared triggers. The target index
// is left for Parse to fill in once all the layer's states are known.
AnimatorController::Transition
ReadTransition(const YAML::Node& node, const std::vector<std::string>& triggers, bool anyState) {
    AnimatorController::Transition t;
    t.to = Text(node, "to");
    t.trigger = Text(node, "trigger");
    if (node["exitTime"]) {
        t.exitTime = node["exitTime"].as<float>();
        // Written as a negated comparison so that not-a-number is refused as well.
        if (!(*t.exitTime >= 0.0f)) {
            throw ParseError(node.Mark(), "an exit time is not negative");
        }
    }
    t.toSelf = node["toSelf"] && node["toSelf"].as<bool>();
    if (t.to.empty()) {
        throw ParseError(node.Mark(), "a transition needs a state to go to");
    }
    // Something must set a transition off. Within a state, an exit time of 0.9 without a trigger
    // is enough; under anyState the same entry is refused, because a trigger is required there
    // even with an exit time.
    if (t.trigger.empty() && (anyState || !t.exitTime)) {
        throw ParseError(node.Mark(), anyState ? "an any-state transition needs a trigger"
                                               : "a transition needs an exit time or a trigger");
    }
    if (!t.trigger.empty() && std::ranges::find(triggers, t.trigger) == triggers.end()) {
        throw ParseError(node.Mark(), "trigger \"" + t.trigger + "\" is not declared",
                         "transitions.trigger");
    }
    return t;
}

} // namespace

// Gives the index in the layer's order, or -1. Parse refuses repeated names within a layer, so
// there is at most one match in what it builds.
int AnimatorController::Layer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Gives the index, or -1 for an undeclared trigger; for a name listed twice, the first index.
int AnimatorController::FindTrigger(std::string_view trigger) const {
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
        if (triggers_[i] == trigger) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Logs the collected errors even when a controller is returned, since a clip that fails to load
// does not stop the parse.
std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text,
                                                              const std::string& origin,
                                                              const ClipLoader& loadClip) {
    std::vector<DataError> errors;
    auto controller = Parse(text, origin, loadClip, errors);
    LogAnimationErrors(errors);
    return controller;
}

// Success shows in the result, not in the error list: null means refused, while a controller can
// come back along with entries about its clips.
std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text,
                                                              const std::string& origin,
                                                              const ClipLoader& loadClip,
                                                              std::vector<DataError>& errors) {
    try {
        const YAML::Node root = YAML::Load(std::string(text));
        if (!root.IsMap()) {
            throw ParseError(root.Mark(), "a controller is a map with layers");
        }
        std::vector<std::string> triggers;
        // Read before the layers because ReadTransition checks each trigger name against this
        // list. The key may be left out, and then only transitions with an exit time can pass.
        if (const YAML::Node list = root["triggers"]) {
            for (const YAML::Node& t : list) {
                triggers.push_back(t.as<std::string>());
            }
        }
        const YAML::Node layerList = root["layers"];
        if (!layerList || !layerList.IsSequence() || layerList.size() == 0) {
            throw ParseError(root.Mark(), "a controller needs at least one layer");
        }
        std::vector<Layer> layers;
        for (const YAML::Node& l : layerList) {
            Layer layer;
            layer.name = Text(l, "name");
            const YAML::Node states = l["states"];
            if (!states || !states.IsSequence() || states.size() == 0) {
                throw ParseError(l.Mark(), "layer \"" + layer.name + "\" has no states");
            }
            // Places of the layer's transitions in reading order, the states' first and then those
            // of anyState, kept for errors found after the reading.
            std::vector<YAML::Mark> marks;
            for (const YAML::Node& s : states) {
                State state;
                state.name = Text(s, "name");
                // The states read so far are already in the layer, so this lookup finds a repeated
                // name. Another layer may use the same name.
                if (state.name.empty() || layer.FindState(state.name) >= 0) {
                    throw ParseError(s.Mark(), "a state needs a name of its own in its layer");
                }
                state.clipPath = Text(s, "clip");
                // Without a loader the path is kept and nothing is loaded or reported, so a file's
                // structure can be checked without its clips.
                if (!state.clipPath.empty() && loadClip) {
                    state.clip = loadClip(state.clipPath);
                    if (!state.clip) {
                        errors.push_back(AnimationDataError(
                            origin, s["clip"].Mark(), "states.clip",
                            "clip " + state.clipPath + " of state " + state.name +
                                " does not load; the state writes nothing"));
                    }
                }
                if (s["speed"]) {
                    state.speed = s["speed"].as<float>();
                    // Zero and negative speeds pass; only infinity and not-a-number are refused.
                    if (!std::isfinite(state.speed)) {
                        throw ParseError(s["speed"].Mark(), "a speed is a finite number");
                    }
                }
                if (const YAML::Node ts = s["transitions"]) {
                    for (const YAML::Node& t : ts) {
                        state.transitions.push_back(ReadTransition(t, triggers, false));
                        marks.push_back(t.Mark());
                    }
                }
                layer.states.push_back(std::move(state));
            }
            if (const YAML::Node ts = l["anyState"]) {
                for (const YAML::Node& t : ts) {
                    layer.anyState.push_back(ReadTransition(t, triggers, true));
                    marks.push_back(t.Mark());
                }
            }
            // The first state is the default unless the file names one. A name that matches no
            // state is refused rather than replaced by the first.
            const std::string defaultName =
                l["default"] ? Text(l, "default") : layer.states[0].name;
            layer.defaultState = layer.FindState(defaultName);
            if (layer.defaultState < 0) {
                throw ParseError(l.Mark(), "default state \"" + defaultName + "\" does not exist",
                                 "default");
            }
            // Walks the marks in step with the transitions, so the loops below must keep the
            // reading order or errors point at the wrong line. With two transitions in the first
            // state, one in the second and one under anyState, the last uses mark 3.
            std::size_t m = 0;
            // for_each takes a copy of this lambda, but the captures are references, so all the
            // copies advance the same m.
            auto resolve = [&](Transition& t) {
                t.target = layer.FindState(t.to);
                if (t.target < 0) {
                    throw ParseError(marks[m], "transition to unknown state \"" + t.to + "\"",
                                     "transitions.to");
                }
                ++m;
            };
            for (State& s : layer.states) {
                std::ranges::for_each(s.transitions, resolve);
            }
            std::ranges::for_each(layer.anyState, resolve);
            // Moved only now, because the lambda works on the layer through a reference. The
            // indexes stay valid, as they count positions in the states list and not addresses.
            layers.push_back(std::move(layer));
        }
        return std::make_shared<AnimatorController>(origin, std::move(triggers), std::move(layers));
    } catch (const ParseError& e) {
        // Clip problems noted before the throw stay in the list, ahead of this entry.
        errors.push_back(AnimationDataError(origin, e.mark, e.field, e.what()));
    } catch (const YAML::Exception& e) {
        errors.push_back(AnimationDataError(origin, e.mark, "", e.msg));
    } catch (const std::exception& e) {
        errors.push_back(DataError{origin, 0, "", e.what()});
    }
    return nullptr;
}

} // namespace engine
