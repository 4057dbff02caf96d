/*
 * Decides which font files a text may use, and in which order. Chains are set per language with a
 * default for the rest, and Chain turns the one for the current language into full paths through
 * Resolve. When no chain is set, the font files found in the font folder are used instead.
 * Everything lives in one static State, whose generation number rises with each change, so that a
 * holder of an earlier result can tell it is out of date.
 */
#include "engine/ui/Fonts.h"

#include "engine/resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace engine {

namespace {

struct State {
    std::map<std::string, std::vector<std::string>, std::less<>> chains;
    std::vector<std::string> defaultChain;
    std::string language;
    std::filesystem::path folder; // empty: beside the resources, see Folder()
    std::uint64_t generation = 1;
    std::vector<std::string> found; // the folder's fonts, when no chain is set
    // The folder that found was read from, which serves as the key of that cache.
    std::filesystem::path foundIn;
};

// The "fonts" folder of the assets the resources come from, else of the assets built in.
std::filesystem::path Folder(const State& state) {
    if (!state.folder.empty())
        return state.folder;
    // With an error code, a folder that can't be examined counts as absent instead of throwing.
    std::error_code ec;
    const auto beside = Resources::Root().parent_path() / "fonts";
    if (!Resources::Root().empty() && std::filesystem::is_directory(beside, ec))
        return beside;
    return std::filesystem::path(DOORSWORTH_DEFAULT_ASSETS_DIR) / "fonts";
}

// Every font file in the folder, by name: what texts use until the game names its fonts.
const std::vector<std::string>& FolderFonts(State& state) {
    const std::filesystem::path folder = Folder(state);
    // The disk is read again only when the folder differs, so a font file added to the same folder
    // later does not show up by itself.
    if (folder == state.foundIn)
        return state.found;
    state.found.clear();
    state.foundIn = folder;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string ext = entry.path().extension().string();
        for (char& c : ext)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".ttf" || ext == ".otf" || ext == ".ttc")
            state.found.push_back(entry.path().filename().string());
    }
    // Directory iteration has no specified order; sorting keeps the fallback order the same
    // between runs.
    std::sort(state.found.begin(), state.found.end());
    return state.found;
}

State& S() {
    static State state;
    return state;
}

} // namespace

void Fonts::SetChain(std::string_view language, std::vector<std::string> fonts) {
    S().chains[std::string(language)] = std::move(fonts);
    ++S().generation;
}

void Fonts::SetDefaultChain(std::vector<std::string> fonts) {
    S().defaultChain = std::move(fonts);
    ++S().generation;
}

void Fonts::SetLanguage(std::string_view language) {
    // Setting the same language again leaves the generation alone, so nothing is needlessly taken
    // as changed.
    if (S().language == language)
        return;
    S().language = std::string(language);
    ++S().generation;
}

const std::string& Fonts::Language() {
    return S().language;
}

// The preferred font comes first, then the language's chain or else the default one. Folder fonts
// step in only if that set is empty and no language has a chain.
std::vector<std::string> Fonts::Chain(std::string_view preferred) {
    std::vector<std::string> chain;
    if (!preferred.empty())
        chain.push_back(Resolve(preferred));
    const auto it = S().chains.find(S().language);
    const auto& set = it != S().chains.end() ? it->second : S().defaultChain;
    const auto& fonts = set.empty() && S().chains.empty() ? FolderFonts(S()) : set;
    for (const std::string& f : fonts) {
        std::string path = Resolve(f);
        // Compares with the front alone: a preferred font is not listed twice, but other repeats
        // in a chain stay.
        if (chain.empty() || chain.front() != path)
            chain.push_back(std::move(path));
    }
    return chain;
}

void Fonts::SetFolder(std::filesystem::path folder) {
    S().folder = std::move(folder);
    ++S().generation;
}

std::string Fonts::Resolve(std::string_view font) {
    const std::filesystem::path path(font);
    // Empty names and absolute paths come back unchanged.
    if (path.empty() || path.is_absolute())
        return std::string(font);
    return (Folder(S()) / path).string();
}

std::uint64_t Fonts::Generation() {
    return S().generation;
}

void Fonts::Reset() {
    // The count carries on across the reset; starting again at 1 could match a number somebody
    // still holds.
    const std::uint64_t generation = S().generation + 1;
    S() = State{};
    S().generation = generation;
}

} // namespace engine
