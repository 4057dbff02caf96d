#include "engine/audio/AudioResources.h"

#include "audio/ClipDecodePool.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/context/EngineContext.h"
#include "engine/platform/Log.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <vector>

namespace engine {

namespace {

// What one engine context has loaded, and is loading.
struct AudioCache {
    std::filesystem::path root;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    std::map<std::string, std::shared_ptr<AudioMixer>> mixers;
    // By the same key as `clips`; an entry moves there once its decode is taken.
    std::map<std::string, ClipDecodePool::Result> decoding;
    // Last: its threads stop before the results they fill go.
    std::unique_ptr<ClipDecodePool> pool;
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
    return std::filesystem::is_regular_file(p, error);
}

AudioResources::Locator& CurrentLocator() {
    static AudioResources::Locator locator;
    return locator;
}

} // namespace

std::filesystem::path AudioResources::Root() {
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
    Clips().clear();
    Mixers().clear();
    // Decodes under way finish into results nobody takes.
    Cache().decoding.clear();
}

void AudioResources::SetLocator(Locator locator) {
    CurrentLocator() = std::move(locator);
}

std::optional<std::filesystem::path> AudioResources::Locate(std::string_view kind,
                                                            std::string_view path) {
    if (CurrentLocator()) {
        return CurrentLocator()(kind, path);
    }
    std::vector<const char*> extensions = {".yaml"};
    if (kind == "AudioClip") {
        extensions = {".ogg", ".wav"};
    }
    for (const char* ext : extensions) {
        const auto file = Root() / (std::string(path) + ext);
        if (Exists(file)) {
            return file;
        }
    }
    return std::nullopt;
}

namespace {
// By file, so that a root or locator change never hands out another folder's clip.
std::string ClipKey(const std::filesystem::path& file) {
    return file.lexically_normal().string();
}
} // namespace

std::shared_ptr<const AudioClip> AudioResources::Clip(const std::string& path) {
    const auto file = Locate("AudioClip", path);
    if (!file) {
        Log::Error("Audio: no clip at resource path \"" + path + "\"");
        return nullptr;
    }
    const std::string key = ClipKey(*file);
    if (auto it = Clips().find(key); it != Clips().end()) {
        return it->second;
    }
    std::shared_ptr<const AudioClip> clip;
    if (auto it = Cache().decoding.find(key); it != Cache().decoding.end()) {
        clip = it->second.get();
        Cache().decoding.erase(it);
    } else {
        clip = AudioDecoder::DecodeFile(file->string());
    }
    Clips()[key] = clip;
    return clip;
}

void AudioResources::Preload(const std::vector<std::string>& paths) {
    AudioCache& cache = Cache();
    for (const std::string& path : paths) {
        const auto file = Locate("AudioClip", path);
        if (!file) {
            continue;
        }
        const std::string key = ClipKey(*file);
        if (cache.clips.contains(key) || cache.decoding.contains(key)) {
            continue;
        }
        if (!cache.pool) {
            cache.pool = std::make_unique<ClipDecodePool>();
        }
        cache.decoding.emplace(key, cache.pool->Decode(file->string()));
    }
}

std::size_t AudioResources::PreloadsUnfinished() {
    AudioCache& cache = Cache();
    for (auto it = cache.decoding.begin(); it != cache.decoding.end();) {
        if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        cache.clips[it->first] = it->second.get();
        it = cache.decoding.erase(it);
    }
    return cache.decoding.size();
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
    Mixers()[key] = mixer;
    return mixer;
}

} // namespace engine
