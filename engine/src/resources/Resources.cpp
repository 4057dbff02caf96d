/*
 * Finds resource files by a path without extension, loads them through a loader chosen by type,
 * and hands out shared, read-only objects. LoadErased looks in the cache of the current engine
 * context, then locates the file under that context's root and runs the loader; results and
 * failures are both remembered there. The loader and preloader tables are shared by all contexts
 * and filled by AddLoader and RegisterPreloader. Locate and Extensions use the same loader table
 * by kind name, without loading anything. UnloadUnused drops what only the cache still owns.
 */
#include "engine/resources/Resources.h"

#include "engine/context/EngineContext.h"
#include "engine/data/DataReader.h"
#include "engine/data/ObjectAssets.h"
#include "engine/platform/Log.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

// The order of extensions is the order in which LocateFile tries them, so an earlier one wins when
// several files share a name. The kind is the text by which Locate and Extensions find the entry.
struct LoaderEntry {
    std::string kind;
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<const void>(const fs::path&, std::string_view)> load;
};

// How each kind of resource is read: registered once at start-up with the component types,
// so it is shared by every engine context.
using LoaderTable = std::map<std::type_index, LoaderEntry>;

// What one engine context has found and loaded.
struct ResourceCache {
    fs::path root = fs::path(DOORSWORTH_DEFAULT_ASSETS_DIR) / "Resources";
    // By the path asked, and by the file found, so that two spellings share one load.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache;
    std::map<std::pair<std::type_index, fs::path>, std::shared_ptr<const void>> byFile;
    // What could not be found or read: said once, then null at once, so that a broken file asked
    // for again and again (a sound played each time a door opens) is not read and logged again.
    std::set<std::pair<std::type_index, std::string>> failed;
};

// Reads the bytes unchanged, without newline translation. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Scene files are found through the same lookup; the scene manager reads them itself.
struct SceneFileKind {};

void AddBuiltInLoaders(LoaderTable& loaders) {
    loaders.emplace(typeid(TextAsset),
                    LoaderEntry{"Text",
                                {".txt", ".yaml", ".json", ".csv", ".md", ".bytes"},
                                [](const fs::path& file, std::string_view) {
                                    return std::shared_ptr<const void>(
                                        std::make_shared<TextAsset>(TextAsset{ReadWhole(file)}));
                                }});
    loaders.emplace(
        typeid(Template),
        LoaderEntry{"Template",
                    {".yaml"},
                    [](const fs::path& file, std::string_view path) -> std::shared_ptr<const void> {
                        std::vector<DataError> errors;
                        // The extension is put back so that the reader is given the name of the
                        // file itself and not just the path asked.
                        std::string name = std::string(path) + file.extension().string();
                        auto data = DataReader::ReadTemplate(ReadWhole(file), name, errors);
                        if (!data) {
                            for (const DataError& e : errors) {
                                Log::Error(e.ToString());
                            }
                            return nullptr;
                        }
                        return std::make_shared<Template>(
                            std::make_shared<const ObjectData>(std::move(*data)),
                            std::string(path));
                    }});
    // This loader yields nothing; the entry is there for its kind and extension, which let
    // Resources::Locate find scene files.
    loaders.emplace(typeid(SceneFileKind),
                    LoaderEntry{"Scene", {".yaml"}, [](const fs::path&, std::string_view) {
                                    return std::shared_ptr<const void>();
                                }});
}

// Like the loaders, shared by every engine context.
std::map<std::string, Resources::Preloader, std::less<>>& Preloaders() {
    // The transparent comparison lets Preload search with a string_view without building a string.
    static std::map<std::string, Resources::Preloader, std::less<>> preloaders;
    return preloaders;
}

LoaderTable& Loaders() {
    // The lambda runs once, on the first call, so the built-in loaders are in the table before
    // AddLoader touches it and can be replaced like any other.
    static LoaderTable loaders = [] {
        LoaderTable table;
        AddBuiltInLoaders(table);
        return table;
    }();
    return loaders;
}

ResourceCache& State() {
    return EngineContext::Current().State().Get<ResourceCache>();
}

// Compares byte by byte. The casts are needed because std::tolower is undefined for negative
// values, which a plain char may hold.
bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Empty parts are dropped, so leading, doubled and trailing slashes make no difference:
// "/Audio//Door/" gives "Audio" and "Door".
std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> parts;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) {
            parts.emplace_back(part);
        }
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return parts;
}

// The entry of `folder` named `name`: the exact name first, then any case.
std::optional<fs::path> MatchEntry(const fs::path& folder, std::string_view name, bool wantFile) {
    std::error_code error;
    fs::path exact = folder / std::string(name);
    if (wantFile ? fs::is_regular_file(exact, error) : fs::is_directory(exact, error)) {
        return exact;
    }
    std::optional<fs::path> found;
    // Opening a missing folder sets the error, which skips the loop and gives no match. Asked for
    // "door.txt" with "Door.txt" and "DOOR.txt" present, the second wins, since capitals sort
    // first.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        bool kindMatches = wantFile ? it->is_regular_file(error) : it->is_directory(error);
        std::string entry = it->path().filename().string();
        if (kindMatches && EqualNoCase(entry, name) &&
            (!found || entry < found->filename().string())) {
            found = it->path(); // the smallest name wins, so the choice does not depend on the disk
        }
    }
    return found;
}

std::optional<fs::path> LocateFile(std::string_view path, const std::vector<std::string>& exts) {
    std::vector<std::string> parts = SplitPath(path);
    if (parts.empty()) {
        return std::nullopt;
    }
    // The check runs over all parts before the disk is touched. A backslash is refused because
    // Windows reads it as a separator, so it could carry a ".." that the split on '/' does not
    // see.
    for (const std::string& part : parts) {
        if (part == "." || part == ".." || part.find('\\') != std::string::npos) {
            Log::Error("Resource path '" + std::string(path) + "' leaves the resources folder");
            return std::nullopt;
        }
    }
    fs::path folder = State().root;
    // Every part but the last names a folder. One folder is chosen at each level and the search
    // does not come back to try another that differs only in case.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        auto next = MatchEntry(folder, parts[i], false);
        if (!next) {
            return std::nullopt;
        }
        folder = *next;
    }
    // For "Audio/Door" with .txt and .yaml this looks for Door.txt and then Door.yaml in Audio.
    // Each extension is tried in any case before the next, so door.TXT is taken ahead of
    // Door.yaml.
    for (const std::string& ext : exts) {
        if (auto file = MatchEntry(folder, parts.back() + ext, true)) {
            return file;
        }
    }
    return std::nullopt;
}

// A plain walk, as the table is ordered by type and not by kind. If two types share a kind name,
// the first in type order answers.
const LoaderEntry* FindKind(std::string_view kind) {
    for (const auto& [type, entry] : Loaders()) {
        if (entry.kind == kind) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

void Resources::SetRoot(std::filesystem::path folder) {
    // The cache keys hold the path asked but not the root, so without clearing, the old folder's
    // resources would be served for the new one, and its misses too.
    State().root = std::move(folder);
    ClearCache();
}

const std::filesystem::path& Resources::Root() {
    return State().root;
}

void Resources::AddLoader(std::type_index type, std::string kind,
                          std::vector<std::string> extensions, ErasedLoader load) {
    ResourceCache& s = State();
    Loaders()[type] = LoaderEntry{std::move(kind), std::move(extensions), std::move(load)};
    // What the previous loader of this type made is not served in the new one's name.
    std::erase_if(s.cache, [type](const auto& entry) { return entry.first.first == type; });
    std::erase_if(s.byFile, [type](const auto& entry) { return entry.first.first == type; });
    // Past failures go as well, since the new loader may read what the old one could not, or
    // accept other extensions.
    std::erase_if(s.failed, [type](const auto& entry) { return entry.first == type; });
}

// Returns null for any failure. Misses and failed loads are remembered and logged once; a type
// without a loader is not remembered, so it works as soon as one is added, and is logged at each
// call until then.
std::shared_ptr<const void> Resources::LoadErased(std::type_index type, std::string_view path) {
    ResourceCache& s = State();
    const LoaderTable& loaders = Loaders();
    auto key = std::make_pair(type, std::string(path));
    if (auto it = s.cache.find(key); it != s.cache.end()) {
        return it->second;
    }
    if (s.failed.contains(key)) {
        return nullptr;
    }
    auto loader = loaders.find(type);
    if (loader == loaders.end()) {
        Log::Error("No loader for the kind of resource asked at '" + std::string(path) + "'");
        return nullptr;
    }
    auto file = LocateFile(path, loader->second.extensions);
    if (!file) {
        Log::Error("Resource '" + std::string(path) + "' (" + loader->second.kind +
                   ") not found under " + s.root.string());
        s.failed.insert(std::move(key));
        return nullptr;
    }
    // "Audio/door" and "audio//door" can lead to one file; the second request then shares the
    // first object. A Template shared this way keeps the path it was first loaded by.
    auto fileKey = std::make_pair(type, *file);
    if (auto it = s.byFile.find(fileKey); it != s.byFile.end()) {
        s.cache[key] = it->second;
        return it->second;
    }
    std::shared_ptr<const void> loaded = loader->second.load(*file, path);
    if (loaded) {
        s.cache[key] = loaded;
        s.byFile[fileKey] = loaded;
    } else {
        // The failure stands until ClearCache, SetRoot or a new loader for this type removes it,
        // even if the file is mended meanwhile.
        s.failed.insert(std::move(key));
    }
    return loaded;
}

std::shared_ptr<const TextAsset> Resources::LoadText(std::string_view path) {
    return Load<TextAsset>(path);
}

// Gives nothing both for an unknown kind and for a missing file. It neither reads nor fills the
// cache, so each call searches the disk.
std::optional<std::filesystem::path> Resources::Locate(std::string_view kind,
                                                       std::string_view path) {
    const LoaderEntry* entry = FindKind(kind);
    if (entry == nullptr) {
        return std::nullopt;
    }
    return LocateFile(path, entry->extensions);
}

bool Resources::IsKnownKind(std::string_view kind) {
    return FindKind(kind) != nullptr;
}

std::vector<std::string> Resources::Extensions(std::string_view kind) {
    const LoaderEntry* entry = FindKind(kind);
    return entry != nullptr ? entry->extensions : std::vector<std::string>{};
}

void Resources::RegisterPreloader(std::string kind, Preloader preload) {
    // A second registration replaces the first. An empty function switches the kind off, because
    // both preload methods test for it before calling.
    Preloaders()[std::move(kind)] = std::move(preload);
}

void Resources::Preload(std::string_view kind, const std::vector<std::string>& paths) {
    const auto found = Preloaders().find(kind);
    if (found != Preloaders().end() && found->second && !paths.empty()) {
        found->second(paths);
    }
}

// Goes through every registered kind and hands each preloader all of its paths in one call; kinds
// the object does not use are not called.
void Resources::PreloadAssetsOf(const ObjectData& object) {
    for (const auto& [kind, preload] : Preloaders()) {
        if (preload) {
            if (std::vector<std::string> paths = AssetPathsIn(object, kind); !paths.empty()) {
                preload(paths);
            }
        }
    }
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnused() {
    ResourceCache& s = State();
    // A resource is unused when every owner of it is one of the two cache tables.
    std::map<const void*, long> held;
    for (const auto& [key, value] : s.cache) {
        ++held[value.get()];
    }
    for (const auto& [key, value] : s.byFile) {
        ++held[value.get()];
    }
    auto unused = [&held](const std::shared_ptr<const void>& value) {
        // The value is taken by reference, since a copy would add an owner. The comparison is "at
        // most" because erasing from the first table lowers the use count while the number in held
        // stays as it was.
        return value.use_count() <= held[value.get()];
    };
    std::erase_if(s.cache, [&](const auto& entry) { return unused(entry.second); });
    std::erase_if(s.byFile, [&](const auto& entry) { return unused(entry.second); });
    // The work is already done at this point, so the operation returned is a completed one.
    return AsyncOperation::Completed();
}

// Objects held elsewhere live on through their shared_ptr, but the next load of the same path
// makes a new object. Loaders and preloaders stay registered.
void Resources::ClearCache() {
    State().cache.clear();
    State().byFile.clear();
    State().failed.clear();
}

} // namespace engine
