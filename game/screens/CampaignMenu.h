#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace doorsworth {

// The campaign panel: one of the ten profiles, how far it has come, the floor or boss to resume
// (floor 1, boss 1, ... boss 5, the super level, as far as the profile reached), a new game on
// an empty profile, and a reset after a question. Browsing changes only this panel until
// Resume writes the chosen level into the game info.
class CampaignMenu : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<CampaignMenu> type);

    void OnEnable() override;

    void Refresh();
    void ReadProfileInfo();
    void DrawInfos();
    void OnClickPreviousProfile();
    void OnClickNextProfile();
    void OnClickPreviousLevel();
    void OnClickNextLevel();
    void OnClickResume();
    void ClickOnReset();

    // "Floor 3 " (the trailing space stays), "Floor 3 Boss", "Super level", "Empty".
    std::string LevelLine() const;

    engine::Weak<engine::Text> resumeButtonText;
    engine::Weak<engine::Text> profileText;
    engine::Weak<engine::Text> levelInfosText;

    bool isBossLevel = false;
    bool isEmpty = false;
    int displayedLevel = -1;
    int currentLevel = -1;
    int maxRoomsReached = -1;
    int levelMaxRooms = -1;

private:
    void LoadProfile(int index);
};

} // namespace doorsworth
