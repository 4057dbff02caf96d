#pragma once

#include "core/EventConnection.h"

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace doorsworth {

// In the room scene: when a challenge's clock runs out (OnChallengeModeTimerFinished) it stops
// the gameplay input and shows its "ResultsMenuPanel" child with the challenge's length and the
// best room reached. The panel offers a new challenge of the same length (a new seed) or the
// same rooms again. Outside challenges it removes itself when the scene starts.
class ChallengeResultsMenu : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<ChallengeResultsMenu> type);

    void Start() override;
    void OnDestroy() override;

    void Init();
    void RestartWithNewChallenge();
    void RestartWithSameChallenge();

    engine::Weak<engine::Text> titleText;
    engine::Weak<engine::Text> scoreText;
    engine::Weak<engine::Image> inputBlockingImage;

private:
    EventConnections connections_;
};

} // namespace doorsworth
