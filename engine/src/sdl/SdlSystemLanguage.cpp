/*
 * Installs a provider that turns SDL's preferred locales into normalised language names, keeping
 * SDL's order and dropping those that normalise to nothing.
 */
#include "engine/platform/SystemLanguage.h"
#include "sdl/SdlApplication.h"

#include <SDL.h>

namespace engine::sdl {

void InstallSdlSystemLanguage() {
    SystemLanguage::SetProvider([] {
        std::vector<std::string> out;
        SDL_Locale* locales = SDL_GetPreferredLocales();
        if (locales == nullptr) {
            return out;
        }
        // The list ends at an entry with a null language. Language "en" with country "US" gives
        // "en_US" before normalising.
        for (SDL_Locale* l = locales; l->language != nullptr; ++l) {
            std::string locale = l->language;
            if (l->country != nullptr && *l->country != '\0') {
                locale += "_";
                locale += l->country;
            }
            locale = SystemLanguage::Normalise(locale);
            if (!locale.empty()) {
                out.push_back(locale);
            }
        }
        SDL_free(locales);
        return out;
    });
}

} // namespace engine::sdl
