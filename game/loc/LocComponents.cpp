/*
 * Binds the names "LocText" and "LocImage" to their component types, for data that refers to them.
 */
#include "loc/LocComponents.h"

#include "loc/LocImage.h"
#include "loc/LocText.h"

#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

void RegisterLocComponents() {
    engine::ComponentRegistry::Register<LocText>("LocText");
    engine::ComponentRegistry::Register<LocImage>("LocImage");
}

} // namespace doorsworth
