/*
 * Gives the positions of the doors and of Didoz from weak references to scene objects, and no
 * position once the object is gone or was not set.
 */
#include "scene/RoomSoundStage.h"

#include "scene/RoomView.h"

namespace doorsworth {

void RoomSoundStage::Watch(RoomView* view, engine::GameObject* didoz) {
    view_ = view;
    didoz_ = didoz;
}

std::optional<engine::Vector2> RoomSoundStage::DoorPosition(Door door) const {
    const RoomView* view = view_.Get();
    if (view == nullptr) {
        return std::nullopt;
    }
    const engine::GameObject* back =
        (door == Door::Left ? view->leftDoorBack : view->rightDoorBack).Get();
    if (back == nullptr) {
        return std::nullopt;
    }
    return back->GetTransform().Position();
}

std::optional<engine::Vector2> RoomSoundStage::DidozPosition() const {
    const engine::GameObject* didoz = didoz_.Get();
    if (didoz == nullptr) {
        return std::nullopt;
    }
    // Read anew at each call, so the answer follows Didoz as he moves.
    return didoz->GetTransform().Position();
}

} // namespace doorsworth
