#pragma once

#include <random>
#include <string>

namespace engine {
class GameObject;
}

namespace doorsworth::soak {

// What the monkey is out to do for a while; it picks one afresh in the main menu.
enum class Goal {
    Campaign,    // on through the floors, the bosses, the finale and the super level
    NewCampaign, // a new game on an empty profile, then on as Campaign
    Endless,     // a stretch of the infinite mode, then back to the main menu
    Challenge,   // a timed challenge, to its results
    Browse,      // the main menu's panels (options, help, statistics, achievements, records)
};
const char* GoalName(Goal goal);

// The button of the current menu panel that a player with `goal` would press next, or none
// when nothing on the panel serves it. The buttons are told apart by the operations their
// clicks call, so a panel's layout can change without the monkey losing its way. A prompt's
// answer is read from its question: no to a reset or a quit, yes to the rest.
class MenuAim {
public:
    // `leave`: the stretch in the room scene is over, so the pause menu's way out is wanted.
    engine::GameObject* Button(Goal goal, bool leave, std::mt19937& random) const;

private:
    engine::GameObject* PromptAnswer(engine::GameObject& menu) const;
    engine::GameObject* CampaignStep(engine::GameObject& menu, Goal goal) const;
};

} // namespace doorsworth::soak
