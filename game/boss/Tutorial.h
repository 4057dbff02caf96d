#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BackHandler.h"

#include <array>
#include <string>

namespace doorsworth {

// The illustrated instructions of the "Tutorial" scene: five steps, each with its text for
// the platform's controls (Apple TV remote, touch screen, desktop keys), a step counter and
// the step's animation. The button advances one step; on the last it becomes the play button
// that opens the tutorial boss's fight. The back key and the back button step back a page, and
// from the first page lead back to the main menu.
class Tutorial : public engine::Component, public BackHandler {
public:
    static constexpr const char* STEP_ANIM = "TutorialStep";
    static constexpr const char* INTRO_STEP_2 = "TutorialStep2Intro";
    static constexpr int NB_STEPS = 5;
    // The animation state of the first page: the room before anything moves.
    static constexpr const char* FIRST_STEP_STATE = "Step1";

    static void Describe(engine::TypeBuilder<Tutorial> type);

    void Start() override;

    // Advances one step (the button's click, and the scene's controls).
    void Next();
    // Back one page; from the first page, back to the main menu (once).
    void Previous();
    bool HandleBack() override {
        Previous();
        return true;
    }
    void SetupStep(int stepNumber);
    void LoadInstructions();
    // The tag of instruction `number` (1 to 5) for the platform the game runs as.
    static std::string InstructionTag(int number);

    int CurrentStep() const { return currentStep; }
    const std::array<std::string, NB_STEPS>& Instructions() const { return instructions; }

    engine::Weak<engine::Text> stepText;
    engine::Weak<engine::Text> instructionText;
    engine::Weak<engine::Text> nextButtonText;
    engine::Weak<engine::Button> nextButton;
    engine::Weak<engine::Animator> animator;

private:
    void Play(const std::string& state);
    void SetText(const engine::Weak<engine::Text>& target, const std::string& value);

    int currentStep = 1;
    std::array<std::string, NB_STEPS> instructions;
    bool leaving = false;
};

} // namespace doorsworth
