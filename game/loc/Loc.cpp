/*
 * Keeps one language's table of tags and texts and answers lookups from it, giving the tag itself
 * when there is no text. Instance builds the shared table on first use from the stored text source
 * and the system language; SetLanguage and UseTextSource later reload it through
 * RefreshDictionnary, which loads a file and hands it to ParseTable. Only a table with drivesFonts
 * set, as the shared one has, also switches the font language and announces a language change.
 */
#include "loc/Loc.h"

#include "core/GameEventManager.h"
#include "core/GameServices.h"
#include "core/Utf8.h"
#include "loc/ResourcesTextSource.h"

#include <engine/platform/Log.h>
#include <engine/platform/SystemLanguage.h>
#include <engine/ui/Fonts.h>

namespace doorsworth {
namespace {

std::shared_ptr<LocTextSource> DefaultSource() {
    return std::make_shared<ResourcesTextSource>();
}

std::unique_ptr<Loc>& InstanceSlot() {
    struct Held {
        std::unique_ptr<Loc> instance;
    };
    return GameServices::Current().State().Get<Held>().instance;
}

std::shared_ptr<LocTextSource>& InstanceSource() {
    struct Held {
        std::shared_ptr<LocTextSource> source;
    };
    return GameServices::Current().State().Get<Held>().source;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::size_t at = 0;
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, or the loop would never end.
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

} // namespace

Loc& Loc::Instance() {
    std::unique_ptr<Loc>& instance = InstanceSlot();
    if (!instance) {
        if (!InstanceSource()) {
            InstanceSource() = DefaultSource();
        }
        // The chains are set before the construction, because the constructor already loads a file
        // and picks the font language for it.
        InstallFontChains();
        instance.reset(new Loc(InstanceSource(), SystemLanguage(), true));
    }
    return *instance;
}

void Loc::UseTextSource(std::shared_ptr<LocTextSource> source) {
    if (!source) {
        engine::Log::Warning("Loc: no text source given; keeping the current one");
        return;
    }
    // Stored even when there is no instance yet, so that Instance finds it on first use; an
    // existing instance reloads at once.
    InstanceSource() = source;
    if (InstanceSlot()) {
        InstanceSlot()->source = std::move(source);
        InstanceSlot()->RefreshDictionnary();
    }
}

Loc::Loc(std::shared_ptr<LocTextSource> source, Language language)
    : Loc(std::move(source), language, false) {}

Loc::Loc(std::shared_ptr<LocTextSource> source, Language language, bool drivesFonts)
    : source(std::move(source)), language(language), drivesFonts(drivesFonts) {
    RefreshDictionnary();
}

void Loc::SetLanguage(Language newLanguage) {
    if (newLanguage == language) {
        return;
    }
    language = newLanguage;
    // The new table must stand before the event goes out, so that listeners calling Get read the
    // new language.
    RefreshDictionnary();
    // Texts already shown follow the game's own table (the options' language row).
    if (drivesFonts) {
        GameEventManager::Instance().DispatchLanguageChanged();
    }
}

bool Loc::ApplyForcedLanguage(std::string_view languageName) {
    const std::optional<Language> forced = ParseLanguage(languageName);
    if (!forced) {
        engine::Log::Warning("Loc: forced language \"" + std::string(languageName) +
                             "\" names no language; keeping " +
                             std::string(LanguageName(language)));
        return false;
    }
    SetLanguage(*forced);
    return true;
}

void Loc::RefreshDictionnary() {
    // Cleared first, so after a failed load no text of the former language remains and Get returns
    // tags.
    dict.Clear();
    if (!source) {
        engine::Log::Error("Loc: no text source; every text shows as its tag");
        return;
    }
    std::string path = GetLocFilePath();
    std::optional<std::string> text = source->LoadText(path);
    const std::string englishPath = LocFilePath(Language::English);
    if (!text && path != englishPath) {
        engine::Log::Warning("Loc: missing " + path + ", falling back to " + englishPath);
        path = englishPath;
        text = source->LoadText(path);
    }
    if (!text) {
        engine::Log::Error("Loc: missing " + path + "; every text shows as its tag");
        return;
    }
    dict = ParseTable(*text, path);
    if (drivesFonts) {
        // The code comes from the path that loaded: "Data/Loc_fr" gives "fr", and after the
        // fallback the fonts follow the English text, whatever `language` says.
        engine::Fonts::SetLanguage(path.substr(path.rfind('_') + 1));
    }
}

void Loc::InstallFontChains() {
    engine::Fonts::SetDefaultChain({LATIN_FONT, CJK_FONT});
    // The key is a file code, the same form that RefreshDictionnary passes to SetLanguage.
    engine::Fonts::SetChain(LocFileCode(Language::ChineseSimplified), {CJK_FONT, LATIN_FONT});
}

std::string Loc::Get(std::string_view tag) const {
    const std::string* text = dict.Find(tag);
    return text != nullptr ? *text : std::string(tag);
}

std::string Loc::GetIn(Language other, std::string_view tag) const {
    if (other == language) {
        return Get(tag);
    }
    // Each call for another language loads and parses the whole file again and leaves dict alone.
    // There is no English fallback here: a missing file gives the tag.
    const std::optional<std::string> text =
        source ? source->LoadText(LocFilePath(other)) : std::optional<std::string>();
    if (!text) {
        return std::string(tag);
    }
    const LocTable table = ParseTable(*text, LocFilePath(other));
    const std::string* found = table.Find(tag);
    return found != nullptr ? *found : std::string(tag);
}

LocTable Loc::ParseTable(std::string_view text, std::string_view sourceName) {
    LocTable table;
    // A byte-order mark left by another text editor would otherwise hide the first tag.
    while (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    // Lines whose bytes are not UTF-8 (a file damaged on disk or saved in another encoding) are
    // kept with replacement marks and reported once for the whole file.
    int damagedLines = 0;
    int firstDamaged = 0;
    for (int number = 1; !text.empty(); ++number) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Declared outside the if because `line` becomes a view of it and is read until the end of
        // the pass.
        std::string repaired;
        if (!Utf8::IsValid(line)) {
            // Comment lines count too, as this check comes before they are skipped.
            firstDamaged = damagedLines++ == 0 ? number : firstDamaged;
            repaired = Utf8::Sanitize(line);
            line = repaired;
        }

        if (line.starts_with("#") || line.starts_with("//")) {
            continue;
        }
        const auto tab = line.find('\t');
        // Exactly one tab makes an entry: PLAY, a tab and "Go<br>now" store a text of two lines
        // under PLAY. Blank lines and lines with a second tab are passed over silently.
        if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos) {
            continue;
        }
        std::string tag(line.substr(0, tab));
        std::string value(line.substr(tab + 1));
        ReplaceAll(value, "<br>", "\n");
        // Splitting at the newline leaves the carriage return of a Windows line ending at the end
        // of the value.
        std::erase(value, '\r');
        if (table.Contains(tag)) {
            engine::Log::Warning("Loc: tag \"" + tag + "\" stands twice in " +
                                 std::string(sourceName) + "; keeping the first");
            continue;
        }
        table.Add(std::move(tag), std::move(value));
    }
    if (damagedLines > 0) {
        engine::Log::Warning("Loc: " + std::string(sourceName) +
                             " is damaged: " + std::to_string(damagedLines) +
                             " lines are not UTF-8 text (the first is line " +
                             std::to_string(firstDamaged) + "); shown with replacement marks");
    }
    return table;
}

Language Loc::SystemLanguage() {
    return LanguageFromLocales(engine::SystemLanguage::PreferredLocales());
}

} // namespace doorsworth
