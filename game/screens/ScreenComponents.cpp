/*
 * Binds the screen component classes to the string names under which the engine's registry knows
 * them. Nothing is registered until the function below is called, so that has to happen before a
 * component is looked up by one of these names.
 */
#include "screens/ScreenComponents.h"

#include "screens/CampaignMenu.h"
#include "screens/ChallengeMenu.h"
#include "screens/ChallengeResultsMenu.h"
#include "screens/MainMenu.h"
#include "screens/MainMenuIntro.h"
#include "screens/ModeSelectionMenu.h"
#include "screens/OpenPanel.h"
#include "screens/OptionsMenu.h"
#include "screens/PauseMenu.h"
#include "screens/SuperResultsMenu.h"

#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

void RegisterScreenComponents() {
    using engine::ComponentRegistry;
    // The string is the registry's key and is separate from the class name: renaming a class
    // leaves its key as it was, while changing the string breaks lookups by the old one.
    ComponentRegistry::Register<CampaignMenu>("CampaignMenu");
    ComponentRegistry::Register<ChallengeMenu>("ChallengeMenu");
    ComponentRegistry::Register<ChallengeResultsMenu>("ChallengeResultsMenu");
    ComponentRegistry::Register<MainMenu>("MainMenu");
    ComponentRegistry::Register<MainMenuIntro>("MainMenuIntro");
    // Declared in ModeSelectionMenu.h, hence no include of its own.
    ComponentRegistry::Register<InfiniteMenu>("InfiniteMenu");
    ComponentRegistry::Register<ModeSelectionMenu>("ModeSelectionMenu");
    ComponentRegistry::Register<OpenPanel>("OpenPanel");
    ComponentRegistry::Register<OptionsMenu>("OptionsMenu");
    ComponentRegistry::Register<PauseMenu>("PauseMenu");
    ComponentRegistry::Register<SuperResultsMenu>("SuperResultsMenu");
}

} // namespace doorsworth
