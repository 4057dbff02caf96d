#pragma once

#include "core/Door.h"
#include "core/EventConnection.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace doorsworth {

class GameController;
class Level;

// The campaign's progress along the current floor: Didoz's marker for the rooms passed since
// the last restart, a fill for the furthest room reached (full on floors already done) and the
// goal icon at the bar's right end. Outside the campaign it removes its object at once.
// A second fill, in its own tone over the first, may show the current run, so a replayed
// floor reads as "this far now, that far before" rather than as a full bar.
// References are set up with the scene and point into it; progressBarCurrent may be unset.
class ProgressBar : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<ProgressBar> type);

    void Awake() override;
    void OnDestroy() override;

    void Init();
    void UpdateProgressBar();
    void ResetProgress() { currentRoom = 0; }
    void OnCurrentRoomTransitionCompleted(int roomID);
    void OnCorrectDoorSelected(Door door, int roomID);

    int CurrentRoom() const { return currentRoom; }
    int CurrentMaxRoom() const { return currentMaxRoom; }

    engine::Weak<GameController> ctrl;
    engine::Weak<engine::Image> progressBarFill;
    engine::Weak<engine::Image> progressBarCurrent;
    engine::Weak<engine::Slider> sliderDidoz;
    engine::Weak<engine::GameObject> iconDora;

private:
    const doorsworth::Level* CurrentLevel() const;

    int currentRoom = 0;
    int currentMaxRoom = 0;
    int numberOfRoomsForThisLevel = 0;
    // Last, so the entries go before anything their handlers use.
    EventConnections connections_;
};

} // namespace doorsworth
