/*
 * Keeps the published pointer in the state of the current GameServices, so reader and publisher
 * meet in one slot.
 */
#include "audio/RoomSounds.h"

#include "core/GameServices.h"

namespace doorsworth {

namespace {
const RoomSounds*& Installed() {
    // Being local, this type can be named only here, so the slot is reached only through
    // Installed.
    struct Held {
        const RoomSounds* current = nullptr;
    };
    return GameServices::Current().State().Get<Held>().current;
}
} // namespace

const RoomSounds* RoomSounds::Current() {
    return Installed();
}

void RoomSounds::SetCurrent(const RoomSounds* sounds) {
    Installed() = sounds;
}

} // namespace doorsworth
