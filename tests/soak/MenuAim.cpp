/*
 * Picks the button to press on the current menu panel so that a player with a given goal gets on.
 * MenuAim::Button sends prompts to PromptAnswer and the campaign menu to CampaignStep, where the
 * choice follows fixed rules. On other panels it names each live button by the operation its click
 * calls, weighs that name with Want, and draws one at random in proportion to the weights. Nothing
 * is pressed here and no state is kept: the caller gets the button's object, or null when it has
 * to do something else.
 */
#include "soak/MenuAim.h"

#include "core/Constants.h"
#include "loc/Loc.h"
#include "model/GameProgression.h"
#include "screens/CampaignMenu.h"
#include "ui/GenericPromptPanel.h"
#include "ui/Menus.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace doorsworth::soak {

// The names also serve as keys of the goal counts in the monkey's report. There is no default
// case, so compilers that check switches over enums can point out a new goal; the "?" is for a
// value outside the enum.
const char* GoalName(Goal goal) {
    switch (goal) {
    case Goal::Campaign:
        return "campaign";
    case Goal::NewCampaign:
        return "new campaign";
    case Goal::Endless:
        return "endless";
    case Goal::Challenge:
        return "challenge";
    case Goal::Browse:
        return "browse";
    }
    return "?";
}

namespace {

// The calls a click makes that only play a sound: they say nothing of what the button is for.
bool OnlySound(const std::string& operation) {
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    return operation.rfind("PlayMenu", 0) == 0 || operation == "PlaySound";
}

// "Component.Operation" for the first call of the button's click that does more than a sound.
std::string Purpose(const engine::Button& button) {
    // Calls are taken in their stored order, so for a click that first plays a sound and then
    // opens a panel, the opening is the purpose.
    for (const engine::OperationCall& call : button.onClick.persistentCalls) {
        if (!OnlySound(call.operation)) {
            return call.component + "." + call.operation;
        }
    }
    return "";
}

std::vector<engine::Button*> LiveButtons(engine::GameObject& menu) {
    std::vector<engine::Button*> live;
    for (engine::Button* button : menu.GetComponentsInChildren<engine::Button>()) {
        // Buttons that are disabled or not interactable are left out, so neither the weighted draw
        // nor WithPurpose can choose one.
        if (button->Interactable() && button->Enabled()) {
            live.push_back(button);
        }
    }
    return live;
}

engine::Button* WithPurpose(engine::GameObject& menu, const std::string& purpose) {
    for (engine::Button* button : LiveButtons(menu)) {
        if (Purpose(*button) == purpose) {
            return button;
        }
    }
    return nullptr;
}

bool CampaignGoal(Goal goal) {
    return goal == Goal::Campaign || goal == Goal::NewCampaign;
}

// How much a player with `goal` wants the button that calls `purpose`; 0 for never.
double Want(Goal goal, bool leave, const std::string& purpose) {
    // The numbers matter only relative to each other on one panel. For a challenge, Play at 5
    // against two arrows at 2 means some browsing through the challenges before one is started.
    // Values of 5 and up also tell MenuAim::Button that the panel serves the goal, which makes
    // Back unlikely there.
    if (purpose == "SplashScreen.Go" || purpose == "Tutorial.Next") {
        return 10;
    }
    if (purpose == "MainMenu.OnClickPlay") {
        return goal == Goal::Browse ? 1 : 10;
    }
    if (purpose == "ModeSelectionMenu.OnClickPlay") {
        return CampaignGoal(goal) ? 10 : 0;
    }
    if (purpose == "ModeSelectionMenu.OnClickInfiniteMode") {
        return goal == Goal::Endless ? 10 : 0;
    }
    if (purpose == "ModeSelectionMenu.OnClickChallenge") {
        return goal == Goal::Challenge ? 10 : 0;
    }
    if (purpose == "InfiniteMenu.OnClickContinue") {
        return goal == Goal::Endless ? 8 : 0;
    }
    if (purpose == "InfiniteMenu.OnClickNewGame") {
        return goal == Goal::Endless ? 2 : 0;
    }
    if (purpose == "ChallengeMenu.OnClickLeftArrow" ||
        purpose == "ChallengeMenu.OnClickRightArrow") {
        return goal == Goal::Challenge ? 2 : 0;
    }
    if (purpose == "ChallengeMenu.OnClickPlay") {
        return goal == Goal::Challenge ? 5 : 0;
    }
    if (purpose == "ChallengeResultsMenu.RestartWithNewChallenge" ||
        purpose == "ChallengeResultsMenu.RestartWithSameChallenge") {
        return 3;
    }
    if (purpose == "PauseMenu.BackToMainMenu") {
        return leave ? 10 : 0;
    }
    if (purpose == "PauseMenu.RestartChallenge") {
        return goal == Goal::Challenge && !leave ? 0.5 : 0;
    }
    if (purpose == "OpenPanel.Open" || purpose == "AchievementsScreenLink.Open") {
        return goal == Goal::Browse ? 5 : 0.3;
    }
    return 0;
}

} // namespace

engine::GameObject* MenuAim::Button(Goal goal, bool leave, std::mt19937& random) const {
    engine::GameObject* menu = Menus::Instance().CurrentMenu();
    if (menu == nullptr || !menu->ActiveInHierarchy()) {
        return nullptr;
    }
    // Prompts are tested first, so a panel that holds one gets an answer to its question, whatever
    // its other buttons offer.
    if (menu->GetComponentInChildren<GenericPromptPanel>() != nullptr) {
        return PromptAnswer(*menu);
    }
    if (menu->GetComponent<CampaignMenu>() != nullptr) {
        return CampaignStep(*menu, goal);
    }
    std::vector<engine::Button*> buttons = LiveButtons(*menu);
    std::vector<double> wants;
    engine::Button* back = nullptr;
    double strongest = 0;
    for (engine::Button* button : buttons) {
        const std::string purpose = Purpose(*button);
        if (purpose == "MenusBridge.Back") {
            back = button;
        }
        // One entry is added per button, Back included, so wants[i] belongs to buttons[i]. Want
        // gives Back 0 here; its real weight has to wait until the strongest want of the panel is
        // known.
        wants.push_back(Want(goal, leave, purpose));
        strongest = std::max(strongest, wants.back());
    }
    // Back is the way on from a panel that offers nothing for the goal (options, help, the
    // results, the pause menu while the stretch goes on), and hardly ever otherwise.
    if (back != nullptr) {
        const auto at = static_cast<std::size_t>(std::find(buttons.begin(), buttons.end(), back) -
                                                 buttons.begin());
        // On a results panel with two restart buttons at 3 the strongest want is below 5, so Back
        // gets 10 and is drawn 10 times in 16. On the challenge menu Play reaches 5, Back drops to
        // 0.2 and is drawn about once in 46.
        wants[at] = strongest < 5 ? 10 : 0.2;
    }
    double total = 0;
    for (double want : wants) {
        total += want;
    }
    if (total <= 0) {
        return nullptr;
    }
    // Walks along the weights until the drawn number is used up. With wants 2, 5, 2 and a pick of
    // 6.5, the first step leaves 4.5 and the second -0.5, so the second button is chosen. A weight
    // of 0 takes up no length and can't be hit; if rounding leaves the pick at 0 or more after the
    // last button, the answer is null.
    double pick = std::uniform_real_distribution<double>(0, total)(random);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        pick -= wants[i];
        if (pick < 0 && wants[i] > 0) {
            return &buttons[i]->Object();
        }
    }
    return nullptr;
}

// The caller must have found a GenericPromptPanel under the menu, as the prompt is used without a
// null check. Question and captions are compared with texts looked up through Loc, not with
// literals, so they have to be in the language Loc holds now.
engine::GameObject* MenuAim::PromptAnswer(engine::GameObject& menu) const {
    auto* prompt = menu.GetComponentInChildren<GenericPromptPanel>();
    const Loc& loc = Loc::Instance();
    const engine::Text* question = prompt->question.Get();
    const std::string asked = question != nullptr ? question->text : "";
    const bool sayNo =
        asked == loc.Get("ResetCurrentProfileQuestion") || asked == loc.Get("QuitQuestion");
    const std::string wanted = loc.Get(sayNo ? "NoButton" : "YesButton");
    const std::array<std::pair<engine::Button*, engine::Text*>, 3> answers{
        {{prompt->button1.Get(), prompt->button1Text.Get()},
         {prompt->button2.Get(), prompt->button2Text.Get()},
         {prompt->button3.Get(), prompt->button3Text.Get()}}};
    engine::Button* first = nullptr;
    for (const auto& [button, caption] : answers) {
        if (button == nullptr || !button->Object().ActiveInHierarchy()) {
            continue;
        }
        if (caption != nullptr && caption->text == wanted) {
            return &button->Object();
        }
        // Remembers the first visible answer as a fallback while the search for the wanted caption
        // goes on.
        first = first != nullptr ? first : button;
    }
    // A prompt with one answer ("Ok"), or a question the monkey has no view on.
    return sayNo || first == nullptr ? nullptr : &first->Object();
}

// Gives one press per call and reads the menu's state afresh each time: first the right profile,
// then the furthest floor, then Resume. The menu must carry a CampaignMenu, which the caller has
// checked.
engine::GameObject* MenuAim::CampaignStep(engine::GameObject& menu, Goal goal) const {
    const auto& menuState = *menu.GetComponent<CampaignMenu>();
    const GameProgression& progression = GameProgression::Instance();
    auto press = [&menu](const char* operation) -> engine::GameObject* {
        engine::Button* button = WithPurpose(menu, std::string("CampaignMenu.") + operation);
        return button != nullptr ? &button->Object() : nullptr;
    };
    if (!CampaignGoal(goal)) {
        engine::Button* back = WithPurpose(menu, "MenusBridge.Back");
        return back != nullptr ? &back->Object() : nullptr;
    }
    // The profile that has come furthest lately, or an empty one for a new game.
    int target = goal == Goal::NewCampaign ? progression.GetFirstEmptyProfile()
                                           : progression.GetLastUsedProfile();
    // A new game with no empty profile left, or a campaign with no last used one, falls back to
    // the first used profile. If that is missing too, the profile on show is kept.
    if (target == GameProgression::NO_PROFILE_ID) {
        target = progression.GetFirstUsedProfile();
    }
    const int shown = progression.CurrentProfileIndex();
    if (target != GameProgression::NO_PROFILE_ID && shown != target) {
        // Steps forward from the shown profile to the target, wrapping at the end. If there were 4
        // profiles, going from 3 to 0 would give (0 - 3 + 4) % 4 = 1, so next; from 0 to 3 it
        // gives 3, more than half way round, so previous.
        const int ahead = (target - shown + Constants::NB_PROFILES) % Constants::NB_PROFILES;
        return press(ahead <= Constants::NB_PROFILES / 2 ? "OnClickNextProfile"
                                                         : "OnClickPreviousProfile");
    }
    // Browsing back through the floors is undone by stepping on to the furthest one.
    const bool furthestIsBoss = menuState.currentLevel != Constants::SUPER_LEVEL_ID &&
                                menuState.levelMaxRooms == menuState.maxRoomsReached;
    if (!menuState.isEmpty && (menuState.displayedLevel != menuState.currentLevel ||
                               menuState.isBossLevel != furthestIsBoss)) {
        return press("OnClickNextLevel");
    }
    return press("OnClickResume");
}

} // namespace doorsworth::soak
