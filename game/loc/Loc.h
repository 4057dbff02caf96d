#pragma once

#include "loc/Language.h"
#include "loc/LocTable.h"
#include "loc/LocTextSource.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace doorsworth {

// The text table of the current language. Every text shown to the player goes through Get.
// The process-wide instance is made on first use from the device's language and the engine's
// resources; tests build their own with a text source of their choosing.
class Loc {
public:
    static Loc& Instance();
    // Replaces where the process-wide instance reads its files and reloads it if it exists
    // (tools that read a folder of their own).
    static void UseTextSource(std::shared_ptr<LocTextSource> source);

    // Loads the table of `language` at once. The source is shared with whoever made it.
    Loc(std::shared_ptr<LocTextSource> source, Language language);

    Language GetLanguage() const { return language; }
    // Reloads only when the language actually changes.
    void SetLanguage(Language newLanguage);

    // Applies a stored "forceLanguage" value. A name that names no language is logged and the
    // current language stays; returns whether the name was understood.
    bool ApplyForcedLanguage(std::string_view languageName);

    void RefreshDictionnary();
    std::string GetLocFilePath() const { return LocFilePath(language); }

    // The text of the tag, or the tag itself when the table lacks it.
    std::string Get(std::string_view tag) const;
    // The text of `tag` in `other`'s own file, read afresh (the options name each language in
    // its own words); the tag itself when that file or tag is missing.
    std::string GetIn(Language other, std::string_view tag) const;
    std::vector<std::string> GetTags() const { return dict.Tags(); }
    const LocTable& Table() const { return dict; }

    // The game's reader: tag TAB text lines, "#" and "//" comments, anything else skipped.
    // Of two lines with the same tag the first is kept and the second logged. A leading
    // byte-order mark is dropped.
    static LocTable ParseTable(std::string_view text, std::string_view sourceName = {});

    // The device's language as the platform reports its preferred locales.
    static Language SystemLanguage();

    // The fonts that draw each file's texts: Latin first for every file but Chinese, whose
    // file uses the CJK font first. Names are files of the assets' fonts folder.
    static void InstallFontChains();
    static constexpr const char* LATIN_FONT = "NotoSans-Regular.ttf";
    static constexpr const char* CJK_FONT = "NotoSansCJKsc-Subset.otf";

private:
    Loc(std::shared_ptr<LocTextSource> source, Language language, bool drivesFonts);

    std::shared_ptr<LocTextSource> source;
    Language language;
    LocTable dict;
    // Only the process-wide table tells the UI fonts which language is in force.
    bool drivesFonts;
};

} // namespace doorsworth
