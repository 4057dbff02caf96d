#include "screens/ScreenComponents.h"

#include "screens/MainMenu.h"
#include "screens/MainMenuIntro.h"
#include "screens/PauseMenu.h"

#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

void RegisterScreenComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<MainMenu>("MainMenu");
    ComponentRegistry::Register<MainMenuIntro>("MainMenuIntro");
    ComponentRegistry::Register<PauseMenu>("PauseMenu");
}

} // namespace doorsworth
