#pragma once

#include "engine/resources/TextAsset.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class AsyncOperation;
struct ObjectData;

// What the game ships under assets/Resources, loaded by path without extension ("Data/Loc_en",
// "Menu/PromptModalPanel") and cached: the first load reads the file, later loads of the same
// path share the result. A path that names nothing, or a file its loader refuses (truncated,
// damaged), gives null and one log line naming it, once: later loads of that path give null
// without reading or logging again, until ClearCache.
//
// When no file matches the exact case, a file whose path matches case-insensitively is used
// ("Data/Loc_en" finds Data/Loc_EN.txt).
//
// Kinds of resource come from loaders registered by type. Built in: TextAsset ("Text": .txt,
// .yaml, .json, .csv, .md, .bytes) and Template ("Template": .yaml). Media pieces add theirs
// (sprites, clips) with RegisterLoader.
class Resources {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file,
                                                    std::string_view resourcePath)>;

    // The folder that resource paths start from (<assets>/Resources).
    static void SetRoot(std::filesystem::path folder);
    static const std::filesystem::path& Root();

    // `kind` is the name that data files and the checker use ("Sprite"); extensions with the
    // dot, in order of preference. A loader returns null (after its own log line) for a file it
    // cannot read. Registering a type again replaces its loader.
    template <class T>
    static void RegisterLoader(std::string kind, std::vector<std::string> extensions,
                               Loader<T> load) {
        AddLoader(typeid(T), std::move(kind), std::move(extensions),
                  [load = std::move(load)](const std::filesystem::path& file, std::string_view path)
                      -> std::shared_ptr<const void> { return load(file, path); });
    }

    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(LoadErased(typeid(T), path));
    }
    static std::shared_ptr<const TextAsset> LoadText(std::string_view path);

    // The file a path names for a kind of resource, without loading it; none when missing or the
    // kind is unknown.
    static std::optional<std::filesystem::path> Locate(std::string_view kind,
                                                       std::string_view path);
    static bool Exists(std::string_view kind, std::string_view path) {
        return Locate(kind, path).has_value();
    }
    static bool IsKnownKind(std::string_view kind);
    // The extensions of a kind (the checker walks the folder by them).
    static std::vector<std::string> Extensions(std::string_view kind);

    // Kinds that can load in the background (audio clips decode on threads of their own) register
    // how; Preload then starts these paths of the kind on their way, so that a later load finds
    // them ready. Nothing happens for a kind without a preloader.
    using Preloader = std::function<void(const std::vector<std::string>& paths)>;
    static void RegisterPreloader(std::string kind, Preloader preload);
    static void Preload(std::string_view kind, const std::vector<std::string>& paths);
    // Preloads the assets an object's fields name, its children's included (a scene or a
    // template about to be built).
    static void PreloadAssetsOf(const ObjectData& object);

    // Forgets what was loaded (tests, or after the root changes).
    static void ClearCache();
    // Drops the cached resources nobody else holds any more (between scenes). Done at once; the
    // operation lets a routine wait on it like on a scene load.
    static std::shared_ptr<AsyncOperation> UnloadUnused();

private:
    using ErasedLoader =
        std::function<std::shared_ptr<const void>(const std::filesystem::path&, std::string_view)>;
    static void AddLoader(std::type_index type, std::string kind,
                          std::vector<std::string> extensions, ErasedLoader load);
    static std::shared_ptr<const void> LoadErased(std::type_index type, std::string_view path);
};

} // namespace engine
