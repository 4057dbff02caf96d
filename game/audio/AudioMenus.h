#pragma once

#include "audio/MenuResources.h"
#include "audio/RandomSound.h"

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

#include <optional>

namespace doorsworth {

// The menu sound sets, on the audio object. Each set is made from a list of `main` when the
// component first starts and plays on the first effect source; until then every Play is
// skipped, as are sets whose list is empty.
class AudioMenus : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<AudioMenus> type);

    // Hovering is silent on phones and tablets, where there is no pointer to hover with.
    void PlayMenuOver();
    void PlayMenuClick();
    void PlayMenuBack();
    void PlayMenuConfirm();
    void PlayMenuNext();
    void PlayMenuPrevious();

    // The main-menu music, or null without a resource table.
    std::shared_ptr<const engine::AudioClip> GetAmbienceClip() const;
    // Whether the sets have been made (the first frame of the audio object has run).
    bool SetsMade() const { return menuClicks.has_value(); }
    // The click set, for the prompt panels; null until made.
    RandomSound* MenuClicks() { return menuClicks ? &*menuClicks : nullptr; }

    void Start() override;

    // Set by the template; a non-owning handle to the resource table on the audio object.
    engine::Weak<MenuResources> main;

private:
    static void Play(std::optional<RandomSound>& set);

    std::optional<RandomSound> menuOver;
    std::optional<RandomSound> menuClicks;
    std::optional<RandomSound> menuBackClips;
    std::optional<RandomSound> menuConfirmClips;
    std::optional<RandomSound> menuNextClips;
    std::optional<RandomSound> menuPreviousClips;
};

} // namespace doorsworth
