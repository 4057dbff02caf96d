#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Which fonts texts use: a chain per language (the language's own font first, then fallbacks
// for glyphs it lacks), and a default chain for languages without one. Font names are files;
// relative names are looked up in the fonts folder: unless set, the "fonts" folder beside the
// resources' folder, else the one of the assets built in.
// Until any chain is set, texts use every font file of that folder, in name order.
class Fonts {
public:
    static void SetChain(std::string_view language, std::vector<std::string> fonts);
    static void SetDefaultChain(std::vector<std::string> fonts);
    static void SetLanguage(std::string_view language);
    static const std::string& Language();

    // The chain of the current language, as resolved paths; `preferred` (a Text's own font),
    // when given, goes first.
    static std::vector<std::string> Chain(std::string_view preferred = {});

    static void SetFolder(std::filesystem::path folder);
    static std::string Resolve(std::string_view font);

    // Moves on whenever a chain, the language or the folder changes, so texts lay out again.
    static std::uint64_t Generation();
    // Back to no chains, no language, the default folder (tests).
    static void Reset();
};

} // namespace engine
