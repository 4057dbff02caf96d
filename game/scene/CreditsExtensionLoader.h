#pragma once

#include "scene/SceneExtensionLoader.h"

namespace doorsworth {

// The credits' side pictures.
class CreditsExtensionLoader : public SceneExtensionLoader {
public:
    void LoadExtension() override;
};

} // namespace doorsworth
