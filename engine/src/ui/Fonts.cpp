#include "engine/ui/Fonts.h"

#include <map>

namespace engine {

namespace {

struct State {
    std::map<std::string, std::vector<std::string>, std::less<>> chains;
    std::vector<std::string> defaultChain;
    std::string language;
    std::filesystem::path folder = std::filesystem::path(DOORSWORTH_DEFAULT_ASSETS_DIR) / "fonts";
    std::uint64_t generation = 1;
};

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
    if (S().language == language)
        return;
    S().language = std::string(language);
    ++S().generation;
}

const std::string& Fonts::Language() {
    return S().language;
}

std::vector<std::string> Fonts::Chain(std::string_view preferred) {
    std::vector<std::string> chain;
    if (!preferred.empty())
        chain.push_back(Resolve(preferred));
    const auto it = S().chains.find(S().language);
    const auto& fonts = it != S().chains.end() ? it->second : S().defaultChain;
    for (const std::string& f : fonts) {
        std::string path = Resolve(f);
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
    if (path.empty() || path.is_absolute())
        return std::string(font);
    return (S().folder / path).string();
}

std::uint64_t Fonts::Generation() {
    return S().generation;
}

void Fonts::Reset() {
    const std::uint64_t generation = S().generation + 1;
    S() = State{};
    S().generation = generation;
}

} // namespace engine
