#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace doorsworth {

// The device languages the game can be told about. Only six of them have a text file of their
// own; every other one reads the English file.
enum class Language {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

std::string_view LanguageName(Language language);
// Exact, case-sensitive name as LanguageName gives it ("French", "ChineseSimplified").
std::optional<Language> ParseLanguage(std::string_view name);

// One preferred locale as the platform reports it: "fr_FR", "zh_CN", "zh-Hant-TW", "de",
// "pt_BR.UTF-8". A bare "zh" names Chinese without a script.
Language LanguageFromLocale(std::string_view locale);
// The first of the preferred locales that names a known language; Unknown when none does.
Language LanguageFromLocales(const std::vector<std::string>& locales);

// The two-letter code of the text file that a language reads ("en" for all without a file).
std::string_view LocFileCode(Language language);
// The resource path of that file, without extension: "Data/Loc_fr".
std::string LocFilePath(Language language);

} // namespace doorsworth
