#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace doorsworth {

// The challenge panel of the main menu: the length (1, 3 or 5 minutes, the last one chosen
// remembered in the store) and play. The shown length is written into the game info and the
// store whenever the panel closes, the scene's unloading included, so the challenge started by
// play runs for the length on screen.
class ChallengeMenu : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<ChallengeMenu> type);

    void OnEnable() override;
    void OnDisable() override;

    void OnClickLeftArrow();
    void OnClickRightArrow();
    void OnClickPlay();
    void DrawInfo();

    // Publishes OnNewGame with the game type of a 1, 3 or 5 minute challenge; nothing for
    // another length.
    static void DispatchNewChallengeGame(int allottedTime);
    // The index of a length among the settings; a length that is none of them (a store changed
    // from outside) is logged and gives the default.
    static int GetAllottedTimeIndex(int allottedTime);
    int ShownMinutes() const;

    engine::Weak<engine::Text> allottedTimeText;
    int indexOfDisplayedSetting = 1;

private:
    bool writeOnClose_ = true;
};

} // namespace doorsworth
