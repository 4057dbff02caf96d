#include "screens/HelpMenu.h"

#include "core/GameEventManager.h"
#include "loc/Loc.h"

#include "engine/platform/Platform.h"

#include <algorithm>

namespace doorsworth {

void HelpMenu::Describe(engine::TypeBuilder<HelpMenu> type) {
    type.Field("helpText", &HelpMenu::helpText)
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

std::string HelpMenu::PageTag() const {
    const engine::PlatformId platform = engine::Platform::Current();
    const char* prefix = "HelpStandalone";
    if (platform == engine::PlatformId::TvOS) {
        prefix = "HelpAppleTV";
    } else if (platform == engine::PlatformId::Android || platform == engine::PlatformId::IPhone) {
        prefix = "Help";
    }
    return prefix + std::to_string(index);
}

void HelpMenu::Refresh() {
    index = std::clamp(index, 0, PAGE_COUNT - 1);
    if (engine::Text* text = helpText.Get()) {
        text->text = Loc::Instance().Get(PageTag());
    }
    if (engine::Text* step = stepText.Get()) {
        step->text = "[" + std::to_string(index + 1) + "/" + std::to_string(PAGE_COUNT) + "]";
    }
}

void HelpMenu::Previous() {
    index = std::max(index - 1, 0);
    Refresh();
}

void HelpMenu::Next() {
    index = std::min(index + 1, PAGE_COUNT - 1);
    Refresh();
}

} // namespace doorsworth
