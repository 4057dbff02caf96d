#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

#include <memory>
#include <vector>

namespace doorsworth {

// The menus' sounds and the main-menu music, authored with the audio object. Pure data: the
// menu sound sets (AudioMenus) are made from these lists. Clips are shared with the resource
// cache.
class MenuResources : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<MenuResources> type);

    using Clip = std::shared_ptr<const engine::AudioClip>;
    using Clips = std::vector<Clip>;

    Clips MenuClickAudioClips;
    Clips MenuOverClips;
    Clips MenuBackClips;
    Clips MenuConfirmClips;
    Clips MenuNextClips;
    Clips MenuPreviousClips;
    Clip AmbienceClip;
};

} // namespace doorsworth
