#include "engine/anim/AnimationResources.h"

#include "engine/audio/AudioResources.h"
#include "engine/platform/Log.h"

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

std::optional<std::string> ReadText(const std::string& path, const char* kind, const char* what) {
    const auto file = AudioResources::Locate(kind, path);
    std::ifstream in;
    if (file) {
        in.open(*file);
    }
    if (!in) {
        Log::Error(std::string("Animation: no ") + what + " at resource path \"" + path + "\"");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::shared_ptr<const AnimationClip> AnimationResources::Clip(const std::string& path) {
    if (auto it = Clips().find(path); it != Clips().end()) {
        return it->second;
    }
    std::shared_ptr<const AnimationClip> clip;
    if (auto text = ReadText(path, "AnimationClip", "clip")) {
        clip = AnimationClip::Parse(*text, path);
    }
    Clips()[path] = clip;
    return clip;
}

std::shared_ptr<const AnimatorController> AnimationResources::Controller(const std::string& path) {
    if (auto it = Controllers().find(path); it != Controllers().end()) {
        return it->second;
    }
    std::shared_ptr<const AnimatorController> controller;
    if (auto text = ReadText(path, "AnimatorController", "controller")) {
        controller = AnimatorController::Parse(*text, path, &AnimationResources::Clip);
    }
    Controllers()[path] = controller;
    return controller;
}

void AnimationResources::ClearCache() {
    Clips().clear();
    Controllers().clear();
}

} // namespace engine
