#pragma once

#include "core/EventSlot.h"
#include "core/GameEvents.h"

namespace doorsworth {

namespace detail {
// The slot of an event from its parameter list: void(Door door, int roomID) gives
// EventSlot<Door, int>.
template <typename Signature>
struct SlotFor;
template <typename... Args>
struct SlotFor<void(Args...)> {
    using type = EventSlot<Args...>;
};
} // namespace detail

// The process-wide hub through which the game's pieces tell each other what happened. A
// publisher calls the Dispatch operation of an event; every handler subscribed to that event's
// slot runs inside the call, in subscription order (see EventSlot for the rules on duplicates,
// removal and changes during a dispatch). Nobody has to listen.
//
//     auto& hub = GameEventManager::Instance();
//     connections_.Add(hub.OnLeft.Subscribe(this, &GameController::OnLeftDoorSelected));
//     hub.DispatchLeft();
//
// The events themselves are the table in core/GameEvents.h.
//
// Main thread only. Receivers keep the connections Subscribe returns (an EventConnections
// member), so their entries go when they do; a service subscribes in its constructor, a scene
// component when created or first activated, and clears its connections in OnDestroy so that
// nothing reaches it between OnDestroy and its deletion. Subscribe without keeping the result,
// and Unsubscribe of the same pair, still work for a receiver that manages its own lifetime.
class GameEventManager {
public:
    // The current GameServices' hub, made on first use. Connections that outlive it are empty;
    // an Unsubscribe after it has gone reaches a fresh, empty hub.
    static GameEventManager& Instance();
    // Tests only: empties every slot, as if the process had just started.
    static void ResetInstance();

    GameEventManager(const GameEventManager&) = delete;
    GameEventManager& operator=(const GameEventManager&) = delete;

    // One slot `OnName` and one operation `DispatchName` per line of the event table.
#define DOORSWORTH_EVENT_SLOT(Name, Parameters, Arguments)                                         \
    detail::SlotFor<void Parameters>::type On##Name;
    DOORSWORTH_GAME_EVENTS(DOORSWORTH_EVENT_SLOT)
#undef DOORSWORTH_EVENT_SLOT

#define DOORSWORTH_EVENT_DISPATCH(Name, Parameters, Arguments)                                     \
    void Dispatch##Name Parameters {                                                               \
        On##Name.Invoke Arguments;                                                                 \
    }
    DOORSWORTH_GAME_EVENTS(DOORSWORTH_EVENT_DISPATCH)
#undef DOORSWORTH_EVENT_DISPATCH

private:
    GameEventManager() = default;
    GameEventManager(GameEventManager&&) = default;
    GameEventManager& operator=(GameEventManager&&) = default;
};

} // namespace doorsworth
