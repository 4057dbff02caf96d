#include "engine/anim/AnimationResources.h"

#include "engine/audio/AudioResources.h"
#include "engine/platform/Log.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<const AnimationClip>>& Clips() {
    static std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    return clips;
}
std::map<std::string, std::shared_ptr<const AnimatorController>>& Controllers() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> controllers;
    return controllers;
}

// The file of a path, or none with a log line.
std::optional<std::filesystem::path> Find(const std::string& path, const char* kind,
                                          const char* what) {
    auto file = AudioResources::Locate(kind, path);
    if (!file) {
        Log::Error(std::string("Animation: no ") + what + " at resource path \"" + path + "\"");
    }
    return file;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Cached by file, like the audio resources.
std::shared_ptr<const AnimationClip> AnimationResources::Clip(const std::string& path) {
    const auto file = Find(path, "AnimationClip", "clip");
    if (!file) {
        return nullptr;
    }
    const std::string key = file->lexically_normal().string();
    if (auto it = Clips().find(key); it != Clips().end()) {
        return it->second;
    }
    std::shared_ptr<const AnimationClip> clip = AnimationClip::Parse(ReadText(*file), path);
    Clips()[key] = clip;
    return clip;
}

std::shared_ptr<const AnimatorController> AnimationResources::Controller(const std::string& path) {
    const auto file = Find(path, "AnimatorController", "controller");
    if (!file) {
        return nullptr;
    }
    const std::string key = file->lexically_normal().string();
    if (auto it = Controllers().find(key); it != Controllers().end()) {
        return it->second;
    }
    std::shared_ptr<const AnimatorController> controller =
        AnimatorController::Parse(ReadText(*file), path, &AnimationResources::Clip);
    Controllers()[key] = controller;
    return controller;
}

void AnimationResources::ClearCache() {
    Clips().clear();
    Controllers().clear();
}

} // namespace engine
