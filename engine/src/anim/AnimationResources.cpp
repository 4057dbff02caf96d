/*
 * Loads animation clips and controllers by resource path and shares them within one engine
 * context. Both kinds go through Cached, which locates the file, returns what was loaded from it
 * before, or else reads and parses it. A controller gets its clips through Clip, so states naming
 * the same file share one clip.
 */
#include "engine/anim/AnimationResources.h"

#include "engine/audio/AudioResources.h"
#include "engine/context/EngineContext.h"
#include "engine/platform/Log.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace engine {

namespace {

// What one engine context has loaded.
struct AnimationCache {
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    std::map<std::string, std::shared_ptr<const AnimatorController>> controllers;
};
AnimationCache& Cache() {
    return EngineContext::Current().State().Get<AnimationCache>();
}
std::map<std::string, std::shared_ptr<const AnimationClip>>& Clips() {
    return Cache().clips;
}
std::map<std::string, std::shared_ptr<const AnimatorController>>& Controllers() {
    return Cache().controllers;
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

// A file that cannot be opened gives an empty text, which the parsers refuse because it is not a
// map.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loads a file of `kind` once; cached by file, like the audio resources.
template <typename T, typename Parse>
std::shared_ptr<const T> Cached(std::map<std::string, std::shared_ptr<const T>>& cache,
                                const std::string& path, const char* kind, const char* what,
                                Parse parse) {
    const auto file = Find(path, kind, what);
    if (!file) {
        return nullptr;
    }
    // Keyed by the located file rather than the given path, so different paths to one file share
    // an entry.
    const std::string key = file->lexically_normal().string();
    if (auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    std::shared_ptr<const T> loaded = parse(ReadText(*file));
    // A failed parse is stored as null too, so a broken file is parsed and logged once, not at
    // every request, until ClearCache.
    cache[key] = loaded;
    return loaded;
}

} // namespace

std::shared_ptr<const AnimationClip> AnimationResources::Clip(const std::string& path) {
    return Cached(Clips(), path, "AnimationClip", "clip",
                  [&](const std::string& text) { return AnimationClip::Parse(text, path); });
}

std::shared_ptr<const AnimatorController> AnimationResources::Controller(const std::string& path) {
    return Cached(Controllers(), path, "AnimatorController", "controller",
                  [&](const std::string& text) {
                      return AnimatorController::Parse(text, path, &AnimationResources::Clip);
                  });
}

// Objects already handed out live on with their holders; later requests read the files again.
void AnimationResources::ClearCache() {
    Clips().clear();
    Controllers().clear();
}

} // namespace engine
