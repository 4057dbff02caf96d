#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/Text.h"

namespace doorsworth {

// The tutorial boss's explanations, on the "BossObject" of its scene: its intro shows three
// panels in turn (animation events), the player may skip through them, and skipping past the
// last ends the intro at once so that the fight begins. Explanations only ever move forward.
// The panel is a menu of the scene, so its skip button answers Enter and the pad's A too; it
// stops being the current menu when it hides, leaving the arrows to the fight.
// When Didoz wins it shows the closing words.
class TutorialController : public engine::Component {
public:
    static constexpr const char* EMPTY_STATE_NAME = "EmptyState";
    static constexpr const char* INTRO_ANIM_NAME = "Boss-Intro";
    static constexpr int NUMBER_OF_TUTORIAL_STEPS = 3;

    static void Describe(engine::TypeBuilder<TutorialController> type);

    void OnDestroy() override;

    void ShowTutorialStep(int step);
    void SkipCurrentTutorialStep();
    void ShowTutorialPanel();
    void ShowSkipButton();
    void HideTutorialPanel();
    void OnTutorialDidozFinishHim();

    int CurrentStep() const { return currentStep; }

    engine::Weak<engine::Animator> anim;
    engine::Weak<engine::GameObject> panel;
    engine::Weak<engine::GameObject> nextButton;
    engine::Weak<engine::Text> text;

private:
    bool PanelIsCurrentMenu() const;

    void SetText(const char* tag);

    int currentStep = 0;
    bool introEnded = false;
};

} // namespace doorsworth
