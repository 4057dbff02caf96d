#pragma once

#include "engine/context/CurrentContext.h"

namespace doorsworth {

// The game's services for one run, in one object: the hub, the preference store, the
// progression, the statistics, the texts, the audio manager, the achievements, the analytics,
// the leaderboards, the room resources in use, the game being played and the flags the game's
// classes expose (Inputs::Enabled, CameraSize::isWideScreen). Each service lives in its own
// layer and keeps its state here through Current().State().Get<...>(); the static accessors
// (GameEventManager::Instance, Prefs::Instance, GameStats::Instance, RoomResources::Main ...)
// act on the current one.
//
// The executable makes one for the run; a test makes a fresh one (with a fresh engine
// context) with one Scope. Pieces go last made first, after the teardown steps.
class GameServices : public engine::CurrentContext<GameServices> {
public:
    GameServices() = default;
    ~GameServices() = default;
};

// A value of the current GameServices that reads and assigns like the plain static member it
// replaces: `static ServiceValue<Inputs, bool, true> Enabled;` keeps `Inputs::Enabled = false`
// and `if (Inputs::Enabled)` as they were. Owner only tells the values of two classes apart.
template <class Owner, class T, T Initial>
class ServiceValue {
public:
    operator T() const { return Slot(); }
    ServiceValue& operator=(T value) {
        Slot() = value;
        return *this;
    }

private:
    struct Held {
        T value = Initial;
    };
    static T& Slot() { return GameServices::Current().State().Get<Held>().value; }
};

} // namespace doorsworth
