#include "GameComponents.h"

#include "core/Bootstrap.h"
#include "loc/LocComponents.h"
#include "scene/SceneComponents.h"

#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

void RegisterGameComponents() {
    engine::ComponentRegistry::Register<Bootstrap>("Bootstrap");
    RegisterLocComponents();
    RegisterSceneComponents();
}

} // namespace doorsworth
