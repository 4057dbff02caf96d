/*
 * Answers which locales the user prefers, best first. A provider installed through SetProvider
 * takes over completely; without one the list comes from environment variables, each value passing
 * through Normalise before it is stored. A provider's list is returned as it comes, with no
 * normalising and no removal of duplicates.
 */
#include "engine/platform/SystemLanguage.h"

#include <cstdlib>

namespace engine {

namespace {
SystemLanguage::Provider& CurrentProvider() {
    static SystemLanguage::Provider provider;
    return provider;
}

std::vector<std::string> FromEnvironment() {
    std::vector<std::string> locales;
    auto add = [&locales](const std::string& raw) {
        std::string locale = SystemLanguage::Normalise(raw);
        if (!locale.empty()) {
            for (const std::string& known : locales) {
                if (known == locale) {
                    return;
                }
            }
            locales.push_back(locale);
        }
    };
    // LANGUAGE is a colon-separated preference list (GNU gettext); it counts first.
    if (const char* language = std::getenv("LANGUAGE"); language != nullptr) {
        std::string list = language;
        std::size_t start = 0;
        // After a trailing colon start equals the size; substr accepts that and yields an empty
        // piece, which add drops.
        while (start <= list.size()) {
            std::size_t colon = list.find(':', start);
            add(list.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
            if (colon == std::string::npos) {
                break;
            }
            start = colon + 1;
        }
    }
    // The first non-empty variable ends the search even if it normalises to nothing: LC_ALL=C
    // hides LANG=de_DE.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            add(value);
            break;
        }
    }
    return locales;
}
} // namespace

std::vector<std::string> SystemLanguage::PreferredLocales() {
    if (CurrentProvider()) {
        return CurrentProvider()();
    }
    return FromEnvironment();
}

void SystemLanguage::SetProvider(Provider provider) {
    CurrentProvider() = std::move(provider);
}

// Cuts at the first '.' or '@', so "de-DE.UTF-8" becomes "de_DE". "C.UTF-8" is cut to "C" and
// gives the empty string, which means no language.
std::string SystemLanguage::Normalise(const std::string& locale) {
    std::string out = locale.substr(0, locale.find_first_of(".@"));
    for (char& c : out) {
        if (c == '-') {
            c = '_';
        }
    }
    if (out == "C" || out == "POSIX") {
        return "";
    }
    return out;
}

} // namespace engine
