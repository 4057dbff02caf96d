/*
 * Drives a paged set of instructions, where each page sets its counter, text and button label and
 * may start an animation state. Start fills the text cache before it shows page 1, because
 * SetupStep takes the instruction texts from that cache alone. Next and Previous move currentStep
 * within 1 to NB_STEPS and then call SetupStep to redraw. Going past either end changes the scene
 * through Menus, and the leaving flag records that this has been asked for.
 */
#include "boss/Tutorial.h"

#include "core/Constants.h"
#include "loc/Loc.h"
#include "ui/Menus.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Platform.h"

namespace doorsworth {

void Tutorial::Start() {
    LoadInstructions();
    SetupStep(1);
    if (engine::Button* button = nextButton.Get()) {
        button->onClick.AddListener([this] { Next(); });
    }
}

void Tutorial::Next() {
    if (currentStep >= NB_STEPS) {
        // The last step's button opens the fight, once.
        if (!leaving) {
            // Previous tests the same flag, so a back press after this point cannot ask for the
            // main menu while the fight is opening.
            leaving = true;
            Menus::GotoScene(Constants::SceneBossFight);
        }
        return;
    }
    ++currentStep;
    SetupStep(currentStep);
}

void Tutorial::Previous() {
    if (leaving) {
        return;
    }
    if (currentStep <= 1) {
        leaving = true;
        Menus::GotoScene(Constants::SceneMainMenu);
        return;
    }
    --currentStep;
    SetupStep(currentStep);
    // SetupStep(1) changes only texts, so without this a return from page 2 would leave page 2's
    // state on the animator.
    if (currentStep == 1) {
        Play(FIRST_STEP_STATE); // the first page plays nothing of its own
    }
}

// For number 3 the tag is "Instruction3AppleTV" on tvOS, "Instruction3" on Android and iPhone, and
// "InstructionStandalone3" on any other platform.
std::string Tutorial::InstructionTag(int number) {
    const std::string n = std::to_string(number);
    const engine::PlatformId platform = engine::Platform::Current();
    if (platform == engine::PlatformId::TvOS) {
        return "Instruction" + n + "AppleTV";
    }
    if (platform == engine::PlatformId::Android || platform == engine::PlatformId::IPhone) {
        return "Instruction" + n;
    }
    return "InstructionStandalone" + n;
}

void Tutorial::LoadInstructions() {
    for (int i = 0; i < NB_STEPS; ++i) {
        instructions[static_cast<std::size_t>(i)] = Loc::Instance().Get(InstructionTag(i + 1));
    }
}

// Pages count from 1 but the cache from 0, so page 3 shows instructions[2]. Next and Previous keep
// the number within 1 to 5, which makes the default case page 5.
void Tutorial::SetupStep(int stepNumber) {
    SetText(stepText, "[ " + std::to_string(stepNumber) + " / " + std::to_string(NB_STEPS) + " ]");
    SetText(nextButtonText, Loc::Instance().Get("NextButton"));
    switch (stepNumber) {
    case 1:
        SetText(instructionText, instructions[0]);
        break;
    case 2:
        Play(INTRO_STEP_2);
        SetText(instructionText, instructions[1]);
        break;
    case 3:
    case 4:
        Play(STEP_ANIM + std::to_string(stepNumber));
        SetText(instructionText, instructions[static_cast<std::size_t>(stepNumber - 1)]);
        break;
    default:
        Play(STEP_ANIM + std::to_string(stepNumber));
        SetText(instructionText, instructions[4]);
        // The button keeps its listeners: Next on the last page opens the fight, and a step
        // back makes it the next page's button again.
        SetText(nextButtonText, Loc::Instance().Get("PlayButton"));
        break;
    }
}

void Tutorial::Play(const std::string& state) {
    if (engine::Animator* anim = animator.Get()) {
        anim->Play(state, 0, 0.0f);
    }
}

void Tutorial::SetText(const engine::Weak<engine::Text>& target, const std::string& value) {
    if (engine::Text* shown = target.Get()) {
        shown->text = value;
    }
}

void Tutorial::Describe(engine::TypeBuilder<Tutorial> type) {
    type.Field("stepText", &Tutorial::stepText)
        .Field("instructionText", &Tutorial::instructionText)
        .Field("nextButtonText", &Tutorial::nextButtonText)
        .Field("nextButton", &Tutorial::nextButton)
        .Field("animator", &Tutorial::animator)
        .Operation("Next", &Tutorial::Next)
        .Operation("Previous", &Tutorial::Previous);
}

} // namespace doorsworth
