/*
 * Steps a text panel through the intro of a fight. ShowTutorialStep is the one way forward:
 * SkipCurrentTutorialStep calls it with the next number, and a step past the last hides the panel,
 * takes the animator out of the intro and reports the intro as completed. From then on introEnded
 * turns further steps away, while OnTutorialDidozFinishHim can still bring the panel back for the
 * outro.
 */
#include "boss/TutorialController.h"

#include "core/GameEventManager.h"
#include "loc/Loc.h"
#include "ui/Menus.h"

#include "engine/data/ComponentRegistry.h"

#include <algorithm>
#include <string>

namespace doorsworth {

void TutorialController::OnDestroy() {
    StopAllRoutines();
}

void TutorialController::ShowTutorialStep(int step) {
    if (introEnded) {
        return; // the fight is on: a late event of the stopped intro changes nothing
    }
    ShowTutorialPanel();
    ShowSkipButton();
    // The larger number wins, because the player may be ahead of the animation: after a skip to
    // step 2, a late call for step 1 gives max(1, 2) = 2 and the text stays. A skip from step 3
    // gives 4, which ends the intro.
    currentStep = std::max(step, currentStep);
    if (currentStep > NUMBER_OF_TUTORIAL_STEPS) {
        introEnded = true;
        HideTutorialPanel();
        if (engine::Animator* intro = anim.Get()) {
            intro->Play(EMPTY_STATE_NAME, 0, 0.0f);
        }
        // Dispatched last, so listeners find the panel already hidden and introEnded set.
        GameEventManager::Instance().DispatchAnimationCompleted(INTRO_ANIM_NAME);
        return;
    }
    SetText(("TutorialStep" + std::to_string(currentStep)).c_str());
}

void TutorialController::SkipCurrentTutorialStep() {
    ShowTutorialStep(currentStep + 1);
}

void TutorialController::ShowTutorialPanel() {
    if (engine::GameObject* shown = panel.Get()) {
        shown->SetActive(true);
    }
}

bool TutorialController::PanelIsCurrentMenu() const {
    const engine::GameObject* menu = Menus::Instance().CurrentMenu();
    // The null test matters when the panel is gone too: two null pointers would compare equal and
    // pass for a current menu.
    return menu != nullptr && menu == panel.Get();
}

void TutorialController::ShowSkipButton() {
    engine::GameObject* button = nextButton.Get();
    if (button == nullptr || button->ActiveSelf()) {
        return;
    }
    button->SetActive(true);
    // The panel was listed before its button showed: list it again, so the keys and the pad
    // reach the button (and the focus lands on it).
    if (PanelIsCurrentMenu()) {
        Menus::Instance().UpdateSelectableButtonsList();
    }
}

void TutorialController::HideTutorialPanel() {
    // A hidden current menu would still hold the arrow keys back from the fight.
    if (PanelIsCurrentMenu()) {
        Menus::Instance().CloseCurrentMenu();
    }
    if (engine::GameObject* shown = panel.Get()) {
        shown->SetActive(false);
    }
    if (engine::GameObject* button = nextButton.Get()) {
        button->SetActive(false);
    }
}

// Bypasses ShowTutorialStep, which does nothing once the intro has ended, and hides the button
// because no step follows.
void TutorialController::OnTutorialDidozFinishHim() {
    ShowTutorialPanel();
    if (engine::GameObject* button = nextButton.Get()) {
        button->SetActive(false);
    }
    SetText("TutorialOutro");
}

void TutorialController::SetText(const char* tag) {
    if (engine::Text* shown = text.Get()) {
        shown->text = Loc::Instance().Get(tag);
    }
}

void TutorialController::Describe(engine::TypeBuilder<TutorialController> type) {
    using C = TutorialController;
    type.Field("anim", &C::anim)
        .Field("panel", &C::panel)
        .Field("nextButton", &C::nextButton)
        .Field("text", &C::text)
        .Operation("ShowTutorialStep", &C::ShowTutorialStep)
        .Operation("SkipCurrentTutorialStep", &C::SkipCurrentTutorialStep)
        .Operation("ShowTutorialPanel", &C::ShowTutorialPanel)
        .Operation("ShowSkipButton", &C::ShowSkipButton)
        .Operation("HideTutorialPanel", &C::HideTutorialPanel)
        .Operation("OnTutorialDidozFinishHim", &C::OnTutorialDidozFinishHim);
}

} // namespace doorsworth
