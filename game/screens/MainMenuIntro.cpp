/*
 * Ends the new-game intro: its animation event opens the scene that MainMenu derives from the
 * loaded profile.
 */
#include "screens/MainMenuIntro.h"

#include "screens/MainMenu.h"

namespace doorsworth {

void MainMenuIntro::Describe(engine::TypeBuilder<MainMenuIntro> type) {
    type.Operation("OnIntroAnimationEnded", &MainMenuIntro::OnIntroAnimationEnded);
}

void MainMenuIntro::OnIntroAnimationEnded() {
    MainMenu::GotoCampaignScene();
}

} // namespace doorsworth
