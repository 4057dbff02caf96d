#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The system's preferred locales, most preferred first, as language and optional region joined
// by an underscore: "fr_FR", "zh_CN", "zh_TW", "pt_BR", "de". The SDL backend installs a
// provider over SDL_GetPreferredLocales; without one the locale variables (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG) are read. Tests set a provider of their own.
class SystemLanguage {
public:
    using Provider = std::function<std::vector<std::string>()>;

    static std::vector<std::string> PreferredLocales();
    // An empty provider goes back to the locale variables.
    static void SetProvider(Provider provider);

    // "fr_FR.UTF-8", "fr-FR", "fr_FR@euro" -> "fr_FR"; "C" and "POSIX" -> "" (no preference).
    static std::string Normalise(const std::string& locale);
};

} // namespace engine
