/*
 * Turns a page number into a picture, a text and a counter. Previous and Next move `index` and
 * then call Refresh, which also runs from Start and on a language change, so the widgets are
 * written in one place. CurrentHelpSet picks both the text tag's prefix and the picture set. The
 * number of pages comes from `sprites` on each platform, so the other two sets must be kept as
 * long as that one.
 */
#include "screens/HelpMenu.h"

#include "core/GameEventManager.h"
#include "loc/Loc.h"

#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"

#include <algorithm>

namespace doorsworth {

namespace {

enum class HelpSet { Touch, Remote, Desktop };

// A platform not named here gets the desktop pages, so a new handheld or TV platform has to be
// added by hand.
HelpSet CurrentHelpSet() {
    const engine::PlatformId platform = engine::Platform::Current();
    if (platform == engine::PlatformId::TvOS) {
        return HelpSet::Remote;
    }
    if (platform == engine::PlatformId::Android || platform == engine::PlatformId::IPhone) {
        return HelpSet::Touch;
    }
    return HelpSet::Desktop;
}

// A path that loads nothing keeps its place as none, so the pages still line up.
HelpMenu::Sprites LoadSprites(const std::vector<std::string>& paths) {
    HelpMenu::Sprites loaded;
    loaded.reserve(paths.size());
    for (const std::string& path : paths) {
        loaded.push_back(engine::Resources::Load<engine::Sprite>(path));
    }
    return loaded;
}

std::vector<std::string> NamesOf(const HelpMenu::Sprites& list) {
    std::vector<std::string> names;
    for (const auto& sprite : list) {
        // A picture that failed to load gives an empty name, which keeps the names in step with
        // the page numbers.
        names.push_back(sprite ? sprite->Name() : std::string());
    }
    return names;
}

} // namespace

void HelpMenu::Describe(engine::TypeBuilder<HelpMenu> type) {
    // The three lists are set from resource paths but read back as sprite names, so what is read
    // need not equal what was written.
    type.AssetList(
            "sprites", "Sprite",
            [](HelpMenu& m, const std::vector<std::string>& paths) {
                m.sprites = LoadSprites(paths);
            },
            [](const HelpMenu& m) { return NamesOf(m.sprites); })
        .AssetList(
            "spritesAppleTV", "Sprite",
            [](HelpMenu& m, const std::vector<std::string>& paths) {
                m.spritesAppleTV = LoadSprites(paths);
            },
            [](const HelpMenu& m) { return NamesOf(m.spritesAppleTV); })
        .AssetList(
            "spritesStandalone", "Sprite",
            [](HelpMenu& m, const std::vector<std::string>& paths) {
                m.spritesStandalone = LoadSprites(paths);
            },
            [](const HelpMenu& m) { return NamesOf(m.spritesStandalone); })
        .Field("image", &HelpMenu::image)
        .Field("helpText", &HelpMenu::helpText)
        .Field("stepText", &HelpMenu::stepText)
        .Operation("Previous", &HelpMenu::Previous)
        .Operation("Next", &HelpMenu::Next)
        .Operation("Refresh", &HelpMenu::Refresh);
}

void HelpMenu::Start() {
    languageChanged_ =
        GameEventManager::Instance().OnLanguageChanged.Subscribe(this, &HelpMenu::Refresh);
    Refresh();
}

// Tags count pages from 0 while the counter counts from 1: index 2 on a phone gives "Help2" beside
// "[3/5]".
std::string HelpMenu::PageTag() const {
    const char* prefix = "HelpStandalone";
    switch (CurrentHelpSet()) {
    case HelpSet::Touch:
        prefix = "Help";
        break;
    case HelpSet::Remote:
        prefix = "HelpAppleTV";
        break;
    case HelpSet::Desktop:
        break;
    }
    return prefix + std::to_string(index);
}

const HelpMenu::Sprites& HelpMenu::PlatformSprites() const {
    switch (CurrentHelpSet()) {
    case HelpSet::Touch:
        return sprites;
    case HelpSet::Remote:
        return spritesAppleTV;
    case HelpSet::Desktop:
        break;
    }
    return spritesStandalone;
}

void HelpMenu::Refresh() {
    // With no pages there is nothing to clamp to; page 0 keeps the text tags meaningful.
    index = std::clamp(index, 0, std::max(PageCount() - 1, 0));
    if (engine::Image* picture = image.Get()) {
        // A set shorter than `sprites` (a data slip) hides the picture rather than reading past
        // it or drawing the image's bare rectangle.
        const Sprites& set = PlatformSprites();
        // The clamp above leaves `index` at 0 or more, so the cast cannot wrap to a huge position.
        const auto at = static_cast<std::size_t>(index);
        picture->sprite = at < set.size() ? set[at] : nullptr;
        picture->SetEnabled(picture->sprite != nullptr);
    }
    if (engine::Text* text = helpText.Get()) {
        text->text = Loc::Instance().Get(PageTag());
    }
    if (engine::Text* step = stepText.Get()) {
        step->text = "[" + std::to_string(index + 1) + "/" + std::to_string(PageCount()) + "]";
    }
}

void HelpMenu::Previous() {
    index = std::max(index - 1, 0);
    Refresh();
}

void HelpMenu::Next() {
    // The inner max matters when there are no pages: the last page would be -1, and min(0 + 1, 0)
    // keeps the index at 0 instead.
    index = std::min(index + 1, std::max(PageCount() - 1, 0));
    Refresh();
}

} // namespace doorsworth
