#pragma once

#include "engine/platform/Log.h"

#include <yaml-cpp/yaml.h>

#include <stdexcept>
#include <string>

namespace engine {

// A clip or controller file refused at the line that caused it.
struct AnimationParseError : std::runtime_error {
    AnimationParseError(const YAML::Mark& m, const std::string& what)
        : std::runtime_error(what), mark(m) {}
    YAML::Mark mark;
};

// The one log line of a refused animation file: the file, the line and why.
inline void LogAnimationParseError(const std::string& origin, const YAML::Mark& mark,
                                   const std::string& what) {
    Log::Error("Animation: " + origin + ":" + std::to_string(mark.line + 1) + ": " + what);
}

} // namespace engine
