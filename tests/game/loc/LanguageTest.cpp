/*
 * Pins down how locale strings turn into languages, languages into text file paths, and names back
 * into languages. The table test sends a locale through LanguageFromLocale and then LocFilePath,
 * so one row guards both steps.
 */
#include "loc/Language.h"

#include <gtest/gtest.h>

namespace doorsworth {
namespace {

struct LocaleCase {
    const char* locale;
    Language language;
    const char* file;
};

TEST(LanguageTest, LocalesMapOntoLanguagesAndFiles) {
    // Either separator, an encoding suffix or a bare code is accepted. For Chinese the script
    // outranks the region: zh-Hans-HK is simplified although zh_HK is traditional. Languages
    // sharing Data/Loc_en still keep their own value, as pt_BR does.
    const LocaleCase cases[] = {
        {"en_US", Language::English, "Data/Loc_en"},
        {"fr_FR", Language::French, "Data/Loc_fr"},
        {"fr-CA", Language::French, "Data/Loc_fr"},
        {"de_DE.UTF-8", Language::German, "Data/Loc_de"},
        {"it", Language::Italian, "Data/Loc_it"},
        {"es_MX", Language::Spanish, "Data/Loc_es"},
        {"pt_BR", Language::Portuguese, "Data/Loc_en"},
        {"zh_CN", Language::ChineseSimplified, "Data/Loc_zh"},
        {"zh-Hans-HK", Language::ChineseSimplified, "Data/Loc_zh"},
        {"zh_SG", Language::ChineseSimplified, "Data/Loc_zh"},
        {"zh_TW", Language::ChineseTraditional, "Data/Loc_en"},
        {"zh_HK", Language::ChineseTraditional, "Data/Loc_en"},
        {"zh", Language::Chinese, "Data/Loc_en"},
        {"ja_JP", Language::Japanese, "Data/Loc_en"},
        {"nb_NO", Language::Norwegian, "Data/Loc_en"},
        {"C", Language::Unknown, "Data/Loc_en"},
        {"", Language::Unknown, "Data/Loc_en"},
        {"xx_YY", Language::Unknown, "Data/Loc_en"},
    };
    for (const LocaleCase& c : cases) {
        EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale;
        EXPECT_EQ(LocFilePath(LanguageFromLocale(c.locale)), c.file) << c.locale;
    }
}

TEST(LanguageTest, FirstKnownPreferredLocaleWins) {
    // "C" maps to Unknown and is skipped, so it_IT wins over the later fr_FR.
    EXPECT_EQ(LanguageFromLocales({"C", "it_IT", "fr_FR"}), Language::Italian);
    EXPECT_EQ(LanguageFromLocales({"zh_TW", "zh_CN"}), Language::ChineseTraditional);
    EXPECT_EQ(LanguageFromLocales({}), Language::Unknown);
}

TEST(LanguageTest, NamesRoundTripAndUnknownNamesAreRejected) {
    for (Language language : {Language::French, Language::ChineseSimplified, Language::English}) {
        EXPECT_EQ(ParseLanguage(LanguageName(language)), language);
    }
    EXPECT_FALSE(ParseLanguage("Klingon").has_value());
    // Matching is exact, so the lower-case form of a valid name fails.
    EXPECT_FALSE(ParseLanguage("french").has_value());
    EXPECT_FALSE(ParseLanguage("").has_value());
}

} // namespace
} // namespace doorsworth
