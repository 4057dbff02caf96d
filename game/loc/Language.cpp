/*
 * Maps device locales to a Language, and a Language to the text file it reads. A locale is cut
 * into lower-case subtags, whose first one is looked up among the main codes and then the aliases,
 * while Chinese is decided by the later subtags. Many languages are recognised but few have a
 * file, so LocFileCode sends the rest to English. The tables are constant and the functions keep
 * no state, so calls may come in any order.
 */
#include "loc/Language.h"

#include <array>
#include <cctype>
#include <utility>

namespace doorsworth {
namespace {

// One row serves both the name lookups and the locale lookup. An empty isoCode keeps a row out of
// the locale lookup only; its name still parses.
struct LanguageEntry {
    Language language;
    std::string_view name;
    std::string_view isoCode; // ISO 639-1, empty for the Chinese variants handled apart
};

// The size must equal the number of rows. One too large would add a zeroed row, Afrikaans with an
// empty name, which ParseLanguage("") would then match.
constexpr std::array<LanguageEntry, 43> LANGUAGES{{
    {Language::Afrikaans, "Afrikaans", "af"},
    {Language::Arabic, "Arabic", "ar"},
    {Language::Basque, "Basque", "eu"},
    {Language::Belarusian, "Belarusian", "be"},
    {Language::Bulgarian, "Bulgarian", "bg"},
    {Language::Catalan, "Catalan", "ca"},
    {Language::Chinese, "Chinese", "zh"},
    {Language::Czech, "Czech", "cs"},
    {Language::Danish, "Danish", "da"},
    {Language::Dutch, "Dutch", "nl"},
    {Language::English, "English", "en"},
    {Language::Estonian, "Estonian", "et"},
    {Language::Faroese, "Faroese", "fo"},
    {Language::Finnish, "Finnish", "fi"},
    {Language::French, "French", "fr"},
    {Language::German, "German", "de"},
    {Language::Greek, "Greek", "el"},
    {Language::Hebrew, "Hebrew", "he"},
    {Language::Hungarian, "Hungarian", "hu"},
    {Language::Icelandic, "Icelandic", "is"},
    {Language::Indonesian, "Indonesian", "id"},
    {Language::Italian, "Italian", "it"},
    {Language::Japanese, "Japanese", "ja"},
    {Language::Korean, "Korean", "ko"},
    {Language::Latvian, "Latvian", "lv"},
    {Language::Lithuanian, "Lithuanian", "lt"},
    {Language::Norwegian, "Norwegian", "no"},
    {Language::Polish, "Polish", "pl"},
    {Language::Portuguese, "Portuguese", "pt"},
    {Language::Romanian, "Romanian", "ro"},
    {Language::Russian, "Russian", "ru"},
    {Language::SerboCroatian, "SerboCroatian", "sh"},
    {Language::Slovak, "Slovak", "sk"},
    {Language::Slovenian, "Slovenian", "sl"},
    {Language::Spanish, "Spanish", "es"},
    {Language::Swedish, "Swedish", "sv"},
    {Language::Thai, "Thai", "th"},
    {Language::Turkish, "Turkish", "tr"},
    {Language::Ukrainian, "Ukrainian", "uk"},
    {Language::Vietnamese, "Vietnamese", "vi"},
    {Language::ChineseSimplified, "ChineseSimplified", ""},
    {Language::ChineseTraditional, "ChineseTraditional", ""},
    {Language::Unknown, "Unknown", ""},
}};

// Older or alternative codes that locales still carry.
constexpr std::array<std::pair<std::string_view, Language>, 8> ALIASES{{
    {"iw", Language::Hebrew},
    {"in", Language::Indonesian},
    {"nb", Language::Norwegian},
    {"nn", Language::Norwegian},
    {"sr", Language::SerboCroatian},
    {"hr", Language::SerboCroatian},
    {"bs", Language::SerboCroatian},
    {"fil", Language::Unknown},
}};

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Splits "zh-Hant_TW" into its subtags, dropping ".UTF-8" and "@euro".
std::vector<std::string> Subtags(std::string_view locale) {
    // The encoding and modifier go first, so "pt_BR.UTF-8" splits into "pt" and "br", not "utf"
    // and "8" as well.
    const auto cut = locale.find_first_of(".@");
    if (cut != std::string_view::npos) {
        locale = locale.substr(0, cut);
    }
    std::vector<std::string> parts;
    std::string current;
    for (char c : locale) {
        if (c == '_' || c == '-') {
            parts.push_back(Lower(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    // The last subtag has no separator after it. This push also means the result has at least one
    // element, even for an empty locale, which LanguageFromLocale relies on when it takes the
    // front.
    parts.push_back(Lower(current));
    return parts;
}

// Starts after the language code and lets the first telling subtag decide. In "zh-Hans-HK" the
// script "hans" comes before the region "hk", so the result is ChineseSimplified. Subtags that
// tell nothing are passed over.
Language ChineseFromSubtags(const std::vector<std::string>& parts) {
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part == "hans" || part == "cn" || part == "sg") {
            return Language::ChineseSimplified;
        }
        if (part == "hant" || part == "tw" || part == "hk" || part == "mo") {
            return Language::ChineseTraditional;
        }
    }
    return Language::Chinese;
}

} // namespace

std::string_view LanguageName(Language language) {
    for (const LanguageEntry& entry : LANGUAGES) {
        if (entry.language == language) {
            return entry.name;
        }
    }
    return "Unknown";
}

std::optional<Language> ParseLanguage(std::string_view name) {
    for (const LanguageEntry& entry : LANGUAGES) {
        if (entry.name == name) {
            return entry.language;
        }
    }
    return std::nullopt;
}

Language LanguageFromLocale(std::string_view locale) {
    const std::vector<std::string> parts = Subtags(locale);
    const std::string& code = parts.front();
    // "C" and "POSIX" are the neutral locales of Unix systems and name no language; "C.UTF-8"
    // arrives here as "c".
    if (code.empty() || code == "c" || code == "posix") {
        return Language::Unknown;
    }
    if (code == "zh") {
        return ChineseFromSubtags(parts);
    }
    // The whole code is compared, so "fil" is not mistaken for "fi".
    for (const LanguageEntry& entry : LANGUAGES) {
        if (!entry.isoCode.empty() && entry.isoCode == code) {
            return entry.language;
        }
    }
    for (const auto& [alias, language] : ALIASES) {
        if (alias == code) {
            return language;
        }
    }
    return Language::Unknown;
}

// Unknown entries are passed over: "tlh" then "pt_BR" gives Portuguese. The search stops at a
// known language even if it has no file of its own, so "ja" then "fr" gives Japanese, which reads
// the English file.
Language LanguageFromLocales(const std::vector<std::string>& locales) {
    for (const std::string& locale : locales) {
        const Language language = LanguageFromLocale(locale);
        if (language != Language::Unknown) {
            return language;
        }
    }
    return Language::Unknown;
}

std::string_view LocFileCode(Language language) {
    switch (language) {
    case Language::French:
        return "fr";
    case Language::German:
        return "de";
    case Language::Italian:
        return "it";
    case Language::Spanish:
        return "es";
    // Only the simplified variant reads the "zh" file; Chinese and ChineseTraditional fall to the
    // default. A language that gains a file needs a case here.
    case Language::ChineseSimplified:
        return "zh";
    default:
        return "en";
    }
}

// Loc takes the text after the last "_" as the font language, so the path must keep ending in "_"
// and the code.
std::string LocFilePath(Language language) {
    return "Data/Loc_" + std::string(LocFileCode(language));
}

} // namespace doorsworth
