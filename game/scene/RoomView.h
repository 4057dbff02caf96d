#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace doorsworth {

class Room;

// Draws one room from its description and the room resource table: floor, tinted wall and
// frame of its layout, the two plate numbers, a copy of its centre decoration and, behind the
// door that does not lead on, a copy of its wrong-door figure. On a wide screen it also fills
// the six side extensions. The controller cleans and redraws it at every room transition.
//
// All references are set up with the scene and point into it (the view's own subtree).
class RoomView : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<RoomView> type);

    static constexpr bool ORDERED_DOOR_NUMBER_PLATES = false;
    bool orderedDoorNumberPlates() const { return ORDERED_DOOR_NUMBER_PLATES; }

    void Init(const Room& room);
    // Has the pictures of `room` made ready in the background (the room a door may lead to),
    // and `alsoShown` with them, so that showing it costs no long frame. Replaces what was
    // prepared before.
    void PrepareRoom(const Room& room, std::vector<engine::TextureCache::Request> alsoShown = {});
    // The same for everything the room scene draws now (the room drawn by Init, the doors,
    // Didoz): what a loading screen has made ready while it covers the scene. The number of
    // pictures asked.
    int PrepareShown();
    // Removes the copies made for the previous room (gone at the end of the frame).
    void CleanRoom();
    static void DestroyChildren(engine::GameObject* parent);
    void ShowRoomExtension(int roomLayoutID, int roomColorID);
    void HideRoomExtension();

    // The names of the figure and the decoration now shown: the same for every copy of one
    // template, so they can be counted as distinct pictures seen.
    const std::string& WrongDoorName() const { return wrongDoorName; }
    const std::string& DecorationName() const { return decorationName; }

    // Follows the camera's wide-screen choice when the window changes shape on a desktop.
    void Update() override;

    engine::Weak<engine::GameObject> leftDoorBack;
    engine::Weak<engine::GameObject> rightDoorBack;
    engine::Weak<engine::GameObject> decorations;
    engine::Weak<engine::SpriteRenderer> floor;
    engine::Weak<engine::SpriteRenderer> wall;
    engine::Weak<engine::SpriteRenderer> frame;
    engine::Weak<engine::SpriteRenderer> floorExtensionLeft;
    engine::Weak<engine::SpriteRenderer> wallExtensionLeft;
    engine::Weak<engine::SpriteRenderer> frameExtensionLeft;
    engine::Weak<engine::SpriteRenderer> floorExtensionRight;
    engine::Weak<engine::SpriteRenderer> wallExtensionRight;
    engine::Weak<engine::SpriteRenderer> frameExtensionRight;
    engine::Weak<engine::Text> rightDoorNumberPlate;
    engine::Weak<engine::Text> leftDoorNumberPlate;

private:
    std::vector<engine::TextureCache::Request> RequestsFor(const Room& room) const;

    std::string wrongDoorName;
    std::string decorationName;
    // The last room drawn, so the extensions can be shown when the screen becomes wide.
    int layoutID = -1;
    int wallColorID = 0;
    bool extensionsShown = false;
};

} // namespace doorsworth
