#pragma once

#include "engine/data/DataError.h"
#include "engine/platform/Log.h"

#include <yaml-cpp/yaml.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A clip or controller file refused at the line that caused it.
struct AnimationParseError : std::runtime_error {
    AnimationParseError(const YAML::Mark& m, const std::string& what, std::string fieldName = {})
        : std::runtime_error(what), mark(m), field(std::move(fieldName)) {}
    YAML::Mark mark;
    std::string field;
};

// A problem of an animation file as the data readers report them.
inline DataError AnimationDataError(const std::string& origin, const YAML::Mark& mark,
                                    std::string field, std::string what) {
    return DataError{origin, mark.line >= 0 ? mark.line + 1 : 0, std::move(field), std::move(what)};
}

// The log lines of an animation file's problems: the file, the line and why.
inline void LogAnimationErrors(const std::vector<DataError>& errors) {
    for (const DataError& e : errors) {
        Log::Error("Animation: " + e.file + ":" + std::to_string(e.line) + ": " + e.message);
    }
}

} // namespace engine
