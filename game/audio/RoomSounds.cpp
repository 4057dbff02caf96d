#include "audio/RoomSounds.h"

namespace doorsworth {

namespace {
const RoomSounds* current = nullptr;
} // namespace

const RoomSounds* RoomSounds::Current() {
    return current;
}

void RoomSounds::SetCurrent(const RoomSounds* sounds) {
    current = sounds;
}

} // namespace doorsworth
