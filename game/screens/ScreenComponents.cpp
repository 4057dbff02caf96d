#include "screens/ScreenComponents.h"

#include "screens/ChallengeResultsMenu.h"
#include "screens/MainMenu.h"
#include "screens/MainMenuIntro.h"
#include "screens/PauseMenu.h"
#include "screens/SuperResultsMenu.h"

#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

void RegisterScreenComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ChallengeResultsMenu>("ChallengeResultsMenu");
    ComponentRegistry::Register<MainMenu>("MainMenu");
    ComponentRegistry::Register<MainMenuIntro>("MainMenuIntro");
    ComponentRegistry::Register<PauseMenu>("PauseMenu");
    ComponentRegistry::Register<SuperResultsMenu>("SuperResultsMenu");
}

} // namespace doorsworth
