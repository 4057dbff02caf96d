#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <vector>

namespace doorsworth {

// The clip lists of the room scene that the sound players read. The room scene's resource
// table implements it and publishes itself while the scene is open, so audio never sees the
// scene's types.
class RoomSounds {
public:
    using Clips = std::vector<std::shared_ptr<const engine::AudioClip>>;

    // The lists of the room scene now open, or null. Non-owning: the publisher clears it
    // before its table goes.
    static const RoomSounds* Current();
    static void SetCurrent(const RoomSounds* sounds);

    // Four clips in GameAmbience, CorrectLeft and CorrectRight: one per room range
    // (AudioManager::RoomRangeIndex).
    enum class List {
        DidozFootsteps,
        OpenDoor,
        DidozAfraid,
        GenericWrongDoor,
        GameAmbience,
        CorrectLeft,
        CorrectRight,
        DoziBark
    };
    virtual const Clips& ClipList(List list) const = 0;

protected:
    RoomSounds() = default;
    RoomSounds(const RoomSounds&) = default;
    RoomSounds& operator=(const RoomSounds&) = default;
    ~RoomSounds() = default;
};

} // namespace doorsworth
