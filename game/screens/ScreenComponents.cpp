/*
 * Puts the component classes of the menu screens into the engine's ComponentRegistry, each under a
 * string equal to its class name. It is a flat list without state or branches; a new screen
 * component needs its header included and a line here. The strings are written by hand, so
 * renaming a class does not rename its registration.
 */
#include "screens/ScreenComponents.h"

#include "screens/AchievementsMenu.h"
#include "screens/AchievementsScreenLink.h"
#include "screens/CampaignMenu.h"
#include "screens/ChallengeMenu.h"
#include "screens/ChallengeResultsMenu.h"
#include "screens/HelpMenu.h"
#include "screens/MainMenu.h"
#include "screens/MainMenuIntro.h"
#include "screens/ModeSelectionMenu.h"
#include "screens/OpenPanel.h"
#include "screens/OptionsMenu.h"
#include "screens/PauseMenu.h"
#include "screens/RecordsMenu.h"
#include "screens/SavingNotice.h"
#include "screens/StatsMenu.h"
#include "screens/SuperResultsMenu.h"

#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

void RegisterScreenComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<AchievementsMenu>("AchievementsMenu");
    ComponentRegistry::Register<AchievementsScreenLink>("AchievementsScreenLink");
    ComponentRegistry::Register<CampaignMenu>("CampaignMenu");
    ComponentRegistry::Register<ChallengeMenu>("ChallengeMenu");
    ComponentRegistry::Register<ChallengeResultsMenu>("ChallengeResultsMenu");
    ComponentRegistry::Register<HelpMenu>("HelpMenu");
    ComponentRegistry::Register<MainMenu>("MainMenu");
    ComponentRegistry::Register<MainMenuIntro>("MainMenuIntro");
    // No header above is named after InfiniteMenu; its declaration comes in through one of the
    // others, so dropping an include that seems unneeded can break this line.
    ComponentRegistry::Register<InfiniteMenu>("InfiniteMenu");
    ComponentRegistry::Register<ModeSelectionMenu>("ModeSelectionMenu");
    ComponentRegistry::Register<OpenPanel>("OpenPanel");
    ComponentRegistry::Register<OptionsMenu>("OptionsMenu");
    ComponentRegistry::Register<PauseMenu>("PauseMenu");
    ComponentRegistry::Register<RecordsMenu>("RecordsMenu");
    ComponentRegistry::Register<SavingNotice>("SavingNotice");
    ComponentRegistry::Register<StatsMenu>("StatsMenu");
    ComponentRegistry::Register<SuperResultsMenu>("SuperResultsMenu");
}

} // namespace doorsworth
