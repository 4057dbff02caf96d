#include "loc/LocComponents.h"

#include "loc/LocImage.h"
#include "loc/LocText.h"

#include <engine/data/ComponentRegistry.h>

namespace doorsworth {

void RegisterLocComponents() {
    if (engine::ComponentRegistry::Find("LocText") != nullptr) {
        return;
    }
    engine::ComponentRegistry::Register<LocText>("LocText").Field("locTag", &LocText::locTag);
    engine::ComponentRegistry::Register<LocImage>("LocImage").Field("locTag", &LocImage::locTag);
}

} // namespace doorsworth
