/*
 * Binds authored clip paths to the menu's sound fields. Six lists go through ClipListField, which
 * builds a new list and replaces the old one whole; the ambience is a single clip with its own
 * loader.
 */
#include "audio/MenuResources.h"

#include "audio/ClipListField.h"

namespace doorsworth {

void MenuResources::Describe(engine::TypeBuilder<MenuResources> type) {
    ClipListField(type, "MenuClickAudioClips", &MenuResources::MenuClickAudioClips);
    ClipListField(type, "MenuOverClips", &MenuResources::MenuOverClips);
    ClipListField(type, "MenuBackClips", &MenuResources::MenuBackClips);
    ClipListField(type, "MenuConfirmClips", &MenuResources::MenuConfirmClips);
    ClipListField(type, "MenuNextClips", &MenuResources::MenuNextClips);
    ClipListField(type, "MenuPreviousClips", &MenuResources::MenuPreviousClips);
    // No filter here: a path that gives no clip leaves AmbienceClip null.
    type.Asset("AmbienceClip", "AudioClip", [](MenuResources& m, const std::string& path) {
        m.AmbienceClip = engine::AudioResources::Clip(path);
    });
}

} // namespace doorsworth
