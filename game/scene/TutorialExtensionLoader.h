#pragma once

#include "scene/SceneExtensionLoader.h"

namespace doorsworth {

// The tutorial's side pictures: the tutorial boss's backdrop on both sides.
class TutorialExtensionLoader : public SceneExtensionLoader {
public:
    void LoadExtension() override;
};

} // namespace doorsworth
