#pragma once

#include "scene/SceneExtensionLoader.h"

namespace doorsworth {

// The main menu's side pictures.
class MenuExtensionLoader : public SceneExtensionLoader {
public:
    void LoadExtension() override;
};

} // namespace doorsworth
