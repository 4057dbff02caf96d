/*
 * Turns resource paths into audio files and keeps the loaded clips and mixers, keyed by normalised
 * file path. Clip looks in the cache, then asks the preloader, and decodes the file itself only if
 * neither has it; Preload gives the preloader those files that are not yet cached or under way.
 * The caches and the root override belong to the current EngineContext, while the locator is one
 * static shared by all contexts.
 */
#include "engine/audio/AudioResources.h"

#include "audio/ClipPreloader.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/context/EngineContext.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <vector>

namespace engine {

namespace {

// What one engine context has loaded.
struct AudioCache {
    // Empty means no override, and Root then chooses the folder itself.
    std::filesystem::path root;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    std::map<std::string, std::shared_ptr<AudioMixer>> mixers;
    // Made at the first Preload; last, so that its thread stops before the maps go.
    std::unique_ptr<ClipPreloader> preloader;
};
AudioCache& Cache() {
    return EngineContext::Current().State().Get<AudioCache>();
}
std::filesystem::path& RootOverride() {
    return Cache().root;
}
std::map<std::string, std::shared_ptr<const AudioClip>>& Clips() {
    return Cache().clips;
}
std::map<std::string, std::shared_ptr<AudioMixer>>& Mixers() {
    return Cache().mixers;
}

bool Exists(const std::filesystem::path& p) {
    std::error_code error;
    // With the error_code overload a path that cannot be examined counts as absent instead of
    // throwing.
    return std::filesystem::is_regular_file(p, error);
}

AudioResources::Locator& CurrentLocator() {
    static AudioResources::Locator locator;
    return locator;
}

} // namespace

std::filesystem::path AudioResources::Root() {
    // The override comes first and is used as it stands, whereas "Resources" is appended to the
    // environment's folder and the built-in one. An environment variable that is set but empty
    // counts as unset.
    if (!RootOverride().empty()) {
        return RootOverride();
    }
    if (const char* env = std::getenv("DOORSWORTH_ASSETS"); env && *env) {
        return std::filesystem::path(env) / "Resources";
    }
    return std::filesystem::path(DOORSWORTH_DEFAULT_ASSETS_DIR) / "Resources";
}

void AudioResources::SetRoot(std::filesystem::path root) {
    RootOverride() = std::move(root);
}

void AudioResources::ClearCache() {
    // The preloader goes first so that its thread has stopped before the maps are emptied. The
    // root override and the locator stay as they are.
    Cache().preloader.reset();
    Clips().clear();
    Mixers().clear();
}

void AudioResources::SetLocator(Locator locator) {
    CurrentLocator() = std::move(locator);
}

std::optional<std::filesystem::path> AudioResources::Locate(std::string_view kind,
                                                            std::string_view path) {
    // An installed locator has the last word: if it finds nothing, the search under Root is not
    // tried.
    if (CurrentLocator()) {
        return CurrentLocator()(kind, path);
    }
    std::vector<const char*> extensions = {".yaml"};
    if (kind == "AudioClip") {
        // Tried in this order, so the .ogg file wins when both exist.
        extensions = {".ogg", ".wav"};
    }
    for (const char* ext : extensions) {
        // The extension is added to the text, not swapped in, so "door.open" looks for
        // "door.open.ogg".
        const auto file = Root() / (std::string(path) + ext);
        if (Exists(file)) {
            return file;
        }
    }
    return std::nullopt;
}

std::shared_ptr<const AudioClip> AudioResources::Clip(const std::string& path) {
    const auto file = Locate("AudioClip", path);
    if (!file) {
        Log::Error("Audio: no clip at resource path \"" + path + "\"");
        return nullptr;
    }
    // By file, so that a root or locator change never hands out another folder's clip.
    const std::string key = file->lexically_normal().string();
    if (auto it = Clips().find(key); it != Clips().end()) {
        return it->second;
    }
    std::shared_ptr<const AudioClip> clip;
    // No value means the preloader cannot supply this file and it is decoded here, on the calling
    // thread. A value is taken as it is, even if the clip in it is null.
    if (auto preloaded = Cache().preloader ? Cache().preloader->Take(key) : std::nullopt) {
        clip = std::move(*preloaded);
    } else {
        clip = AudioDecoder::DecodeFile(file->string());
    }
    // A null result is stored as well, so a file that failed is not decoded again until
    // ClearCache.
    Clips()[key] = clip;
    return clip;
}

void AudioResources::Preload(const std::vector<std::string>& paths) {
    std::vector<ClipPreloader::File> files;
    for (const std::string& path : paths) {
        const auto file = Locate("AudioClip", path);
        // Skipped without a log line; Clip reports the missing path when it is asked for.
        if (!file)
            continue;
        std::string key = file->lexically_normal().string();
        // Two spellings such as "a/../b" and "b" can lead to the same key, so duplicates are
        // sought by key, not by path.
        const bool listed = std::any_of(files.begin(), files.end(),
                                        [&](const ClipPreloader::File& f) { return f.key == key; });
        const bool underWay = Cache().preloader && Cache().preloader->Holds(key);
        // Tests for the key alone, so a file whose cached clip is null is not queued again.
        if (!listed && !underWay && !Clips().contains(key))
            files.push_back({std::move(key), *file});
    }
    if (files.empty())
        return;
    AudioCache& cache = Cache();
    // Made only once there is work, so a context that never preloads has no preloader.
    if (!cache.preloader)
        cache.preloader = std::make_unique<ClipPreloader>();
    cache.preloader->Add(std::move(files));
}

std::size_t AudioResources::PreloadsUnfinished() {
    return Cache().preloader ? Cache().preloader->Unfinished() : 0;
}

std::shared_ptr<AudioMixer> AudioResources::Mixer(const std::string& path) {
    const auto file = Locate("AudioMixer", path);
    std::ifstream in;
    if (file) {
        in.open(*file);
    }
    if (!in) {
        Log::Error("Audio: no mixer at resource path \"" + path + "\"");
        return nullptr;
    }
    const std::string key = file->lexically_normal().string();
    if (auto it = Mixers().find(key); it != Mixers().end()) {
        return it->second;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::shared_ptr<AudioMixer> mixer = AudioMixer::Parse(text.str(), path);
    // Later callers for the same file get this same mutable mixer, so a change made through one
    // pointer shows in the others.
    Mixers()[key] = mixer;
    return mixer;
}

} // namespace engine
