#include "scene/RoomResources.h"

#include "model/RoomResourceCounts.h"

#include "engine/core/Weak.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace doorsworth {

namespace {
engine::Weak<RoomResources>& MainTable() {
    static engine::Weak<RoomResources> table;
    return table;
}
} // namespace

RoomResources* RoomResources::Main() {
    return MainTable().Get();
}

void RoomResources::SetMain(RoomResources* resources) {
    MainTable() = engine::Weak<RoomResources>(resources);
    RoomSounds::SetCurrent(resources);
    if (resources == nullptr) {
        RoomResourceCounts::Withdraw();
        return;
    }
    RoomResourceCounts counts;
    counts.WrongDoors = static_cast<int>(resources->WrongDoors.size());
    counts.CenterDecorations = static_cast<int>(resources->CenterDecorations.size());
    counts.WallColors = static_cast<int>(resources->WallColors.size());
    counts.Layouts = static_cast<int>(
        std::min({resources->Floors.size(), resources->Walls.size(), resources->Frames.size()}));
    RoomResourceCounts::Publish(counts);
}

RoomResources::~RoomResources() {
    // A table destroyed while published (a test's scene torn down) must not leave the sound
    // players a dangling list.
    if (RoomSounds::Current() == this) {
        RoomSounds::SetCurrent(nullptr);
    }
}

const RoomResources::Clips& RoomResources::ClipList(List list) const {
    switch (list) {
    case List::DidozFootsteps:
        return DidozFootstepsAudioClips;
    case List::OpenDoor:
        return OpenDoorAudioClips;
    case List::DidozAfraid:
        return DidozAfraidAudioClips;
    case List::GenericWrongDoor:
        return GenericWrongDoorAudioClips;
    case List::GameAmbience:
        return GameAmbienceClips;
    case List::CorrectLeft:
        return CorrectLeftClips;
    case List::CorrectRight:
        return CorrectRightClips;
    case List::DoziBark:
        break;
    }
    return DoziBarkAudioClips;
}

void RoomResources::OnEnable() {
    engine::Log::Plain(std::string("Wall extension == null ? ") +
                       (WallsExtension.empty() ? "True" : "False"));
}

} // namespace doorsworth
