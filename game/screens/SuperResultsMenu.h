#pragma once

#include "core/EventConnection.h"

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace doorsworth {

// In the room scene of a campaign: when the super level is completed the game stops, and this
// shows its "ResultsMenuPanel" child with the time the run took. In challenges and the
// infinite mode it removes itself when the scene starts.
class SuperResultsMenu : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<SuperResultsMenu> type);

    void Start() override;
    void OnDestroy() override;

    void OnLevelCompleted(int levelID);
    void OnSuperLevelCompleted();

    engine::Weak<engine::Text> titleText;
    engine::Weak<engine::Text> scoreText;
    engine::Weak<engine::Image> inputBlockingImage;

private:
    EventConnections connections_;
};

} // namespace doorsworth
