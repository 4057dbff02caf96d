/*
 * Copies a tag's localised text into the object's UI text, first from Start and then on each
 * language change, until OnDestroy disconnects the subscription.
 */
#include "loc/LocText.h"

#include "core/GameEventManager.h"
#include "engine/data/ComponentRegistry.h"
#include "loc/Loc.h"

#include <engine/core/GameObject.h>
#include <engine/platform/Log.h>
#include <engine/ui/Text.h>

namespace doorsworth {

void LocText::UpdateText() {
    if (locTag.empty()) {
        return;
    }
    engine::Text* text = Object().GetComponent<engine::Text>();
    if (text == nullptr) {
        engine::Log::Warning("LocText \"" + locTag + "\": no UI text on " + Object().Name());
        return;
    }
    text->text = Loc::Instance().Get(locTag);
}

void LocText::Start() {
    UpdateText();
    // The connection is kept in the member because OnDestroy disconnects through it.
    languageChanged_ =
        GameEventManager::Instance().OnLanguageChanged.Subscribe(this, &LocText::UpdateText);
}

void LocText::Describe(engine::TypeBuilder<LocText> type) {
    type.Field("locTag", &LocText::locTag);
}

} // namespace doorsworth
