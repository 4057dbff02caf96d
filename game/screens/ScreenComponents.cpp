#include "screens/ScreenComponents.h"

#include "screens/MainMenu.h"
#include "screens/PauseMenu.h"

#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

void RegisterScreenComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<MainMenu>("MainMenu");
    ComponentRegistry::Register<PauseMenu>("PauseMenu");
}

} // namespace doorsworth
