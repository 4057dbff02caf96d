#pragma once

#include "core/Door.h"
#include "core/EventConnection.h"

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/Text.h"

#include <string>

namespace doorsworth {

class GameController;

// The infinite run's and the challenges' two numbers: rooms passed since the last return to
// the first room, and the best (the level's record or the current run, whichever is larger),
// each shown as "999+" from 1000 on. In the campaign it removes its object at once.
class InfiniteProgressHud : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<InfiniteProgressHud> type);

    static std::string Score(int rooms);

    void Awake() override;
    void OnDestroy() override;

    void Init() { ResetProgress(); }
    void ResetProgress();
    void UpdateHud();
    void OnCorrectDoorSelected(Door door, int roomID);
    void OnCurrentRoomTransitionCompleted(int roomID);

    engine::Weak<GameController> ctrl;
    engine::Weak<engine::Text> currentScoreText;
    engine::Weak<engine::Text> bestScoreText;

private:
    int currentRoom = 0;
    int currentMaxRoom = 0;
    // Last, so the entries go before anything their handlers use.
    EventConnections connections_;
};

} // namespace doorsworth
