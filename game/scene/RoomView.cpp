/*
 * Dresses the scene's fixed objects as a given room, taking pictures, colours and templates from
 * the published RoomResources by the ids the Room carries. PrepareRoom looks ahead: it asks the
 * texture cache for what the room will show, through RequestsFor, which has to pick the same
 * entries as Init or the wrong pictures are made ready. Init then sets the pictures and plates and
 * adds copies of a figure and a decoration, which CleanRoom removes again. Update follows the
 * wide-screen flag and shows or hides the side pictures.
 */
#include "scene/RoomView.h"

#include "model/Room.h"
#include "scene/CameraSize.h"
#include "scene/RoomResources.h"
#include "scene/SpriteExtensionLoader.h"

#include "engine/audio/AudioResources.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ObjectAssets.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/TemplatePictures.h"

#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

namespace doorsworth {

namespace {

// The entry at `index`, or none (logged) when the table is too short for what the room asks.
template <class T>
T At(const std::vector<T>& list, int index, const char* what) {
    // A table of 4 accepts 0 to 3. Outside that the caller gets an empty value: a null pointer for
    // pictures and templates, the default colour for colours.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        engine::Log::Warning(std::string("RoomView: no ") + what + " " + std::to_string(index) +
                             " in the room resources");
        return T{};
    }
    return list[static_cast<std::size_t>(index)];
}

void Show(const engine::Weak<engine::SpriteRenderer>& renderer,
          std::shared_ptr<const engine::Sprite> sprite) {
    // A null sprite is stored as well, so a failed lookup clears the last room's picture instead
    // of leaving it up.
    if (renderer) {
        renderer->sprite = std::move(sprite);
    }
}

void Tint(const engine::Weak<engine::SpriteRenderer>& renderer, engine::Color color) {
    if (renderer) {
        renderer->color = color;
    }
}

// A copy of the template under `parent`, keeping the template's local placement; its name.
std::string Place(const std::shared_ptr<const engine::Template>& stored,
                  const engine::Weak<engine::GameObject>& parent) {
    if (!stored || !parent) {
        // An empty name means that no copy was made.
        return {};
    }
    return stored->Instantiate(parent.Get()).Name();
}

} // namespace

// Adds its copies without removing earlier ones, so a room change needs CleanRoom first; otherwise
// the last room's figure and decoration would stay beside the new ones.
void RoomView::Init(const Room& room) {
    RoomResources* resources = RoomResources::Main();
    if (resources == nullptr) {
        engine::Log::Error("RoomView: no room resources; the room is not drawn");
        return;
    }
    // The figure belongs behind the door that is not valid: with the right door valid, it goes
    // behind the left.
    const auto& behindWrongDoor = room.GetValidDoor() == Door::Right ? leftDoorBack : rightDoorBack;
    wrongDoorName =
        Place(At(resources->WrongDoors, room.WrongDoorID(), "wrong-door figure"), behindWrongDoor);
    decorationName =
        Place(At(resources->CenterDecorations, room.CenterDecorationID(), "centre decoration"),
              decorations);

    // The colour tints the wall and, on a wide screen, its two side pieces. Floor and frame keep
    // the colour their renderers have.
    const engine::Color wallColor = At(resources->WallColors, room.WallColorID(), "wall colour");
    Show(floor, At(resources->Floors, room.LayoutID(), "floor"));
    Show(wall, At(resources->Walls, room.LayoutID(), "wall"));
    Tint(wall, wallColor);
    Show(frame, At(resources->Frames, room.LayoutID(), "frame"));

    if (leftDoorNumberPlate) {
        leftDoorNumberPlate->text = std::to_string(room.leftPlateNumbers());
    }
    if (rightDoorNumberPlate) {
        rightDoorNumberPlate->text = std::to_string(room.rightPlateNumbers());
    }

    // Kept for Update, which has no Room at hand when the screen changes between wide and narrow.
    layoutID = room.LayoutID();
    wallColorID = room.WallColorID();
    // On a narrow screen nothing is hidden here; if side pictures are still up, Update takes them
    // down.
    if (CameraSize::isWideScreen) {
        ShowRoomExtension(layoutID, wallColorID);
    }
}

// Joins the caller's requests with the room's and passes them on in one Prepare call. Without a
// render system it does nothing, so the sounds that RequestsFor would preload are not asked for
// either.
void RoomView::PrepareRoom(const Room& room, std::vector<engine::TextureCache::Request> alsoShown) {
    if (engine::RenderSystem* render = engine::RenderSystem::Current()) {
        std::vector<engine::TextureCache::Request> requests = std::move(alsoShown);
        for (engine::TextureCache::Request& request : RequestsFor(room)) {
            requests.push_back(std::move(request));
        }
        render->Textures().Prepare(requests);
    }
}

// Requests the pictures now visible in this object's scene, whether or not they belong to this
// view, and returns how many requests were passed on. Without a render system or a main camera
// that is 0.
int RoomView::PrepareShown() {
    engine::RenderSystem* render = engine::RenderSystem::Current();
    if (render == nullptr) {
        return 0;
    }
    std::vector<engine::TextureCache::Request> requests;
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Scene& scene = Object().OwnerScene();
    for (const engine::SpriteRenderer* shown : engine::SpriteRenderer::InDrawingOrder()) {
        // What is drawn now: not the clear shades and figures that wait for their moment, nor
        // what waits off screen.
        if (camera == nullptr || &shown->Object().OwnerScene() != &scene || !shown->sprite ||
            shown->color.a <= 0.0f) {
            continue;
        }
        const auto rect = shown->ScreenRect(camera->Projection());
        const engine::PixelSize screen = engine::Screen::Size();
        // A picture that merely touches the edge counts as off screen. On a screen 1920 wide, x =
        // 1920 is out and x = 1919 is in; a picture 200 wide at x = -200 ends at 0 and is out.
        if (!rect || rect->x >= static_cast<float>(screen.w) ||
            rect->y >= static_cast<float>(screen.h) || rect->x + rect->w <= 0.0f ||
            rect->y + rect->h <= 0.0f) {
            continue;
        }
        // A renderer may have nothing to ask for, so the count returned can be lower than the
        // number of visible sprites.
        if (auto request = shown->RequestFor(shown->sprite, shown->color)) {
            requests.push_back(std::move(*request));
        }
    }
    render->Textures().Prepare(requests);
    return static_cast<int>(requests.size());
}

// Asks each renderer what it would request for the coming room's sprite and tint, without changing
// what it shows now. The tables are read exactly as Init and ShowRoomExtension read them, so a
// change in their choices has to be made here too.
std::vector<engine::TextureCache::Request> RoomView::RequestsFor(const Room& room) const {
    std::vector<engine::TextureCache::Request> requests;
    RoomResources* resources = RoomResources::Main();
    if (resources == nullptr) {
        return requests;
    }
    // The entry of a table, none when the table is too short (Init logs that).
    const auto entry = [](const auto& list, int index) {
        using T = typename std::decay_t<decltype(list)>::value_type;
        return index >= 0 && static_cast<std::size_t>(index) < list.size()
                   ? list[static_cast<std::size_t>(index)]
                   : T{};
    };
    const int layout = room.LayoutID();
    const auto picture = [&](const RoomResources::Sprites& list) { return entry(list, layout); };
    // White (a default colour) when the table has no such colour.
    const engine::Color wallColor = entry(resources->WallColors, room.WallColorID());
    const auto ask = [&requests](const engine::Weak<engine::SpriteRenderer>& renderer,
                                 std::shared_ptr<const engine::Sprite> sprite, engine::Color tint) {
        if (renderer && sprite) {
            if (auto request = renderer->RequestFor(std::move(sprite), tint)) {
                requests.push_back(std::move(*request));
            }
        }
    };
    // Floor and frame are asked for in white because Init gives them no tint; the wall is asked
    // for in the room's colour.
    ask(floor, picture(resources->Floors), engine::Color::White());
    ask(wall, picture(resources->Walls), wallColor);
    ask(frame, picture(resources->Frames), engine::Color::White());
    if (CameraSize::isWideScreen) {
        const auto wallSide = picture(resources->WallsExtension);
        const auto rightWall = picture(resources->WallsExtensionRight);
        ask(floorExtensionLeft, picture(resources->FloorsExtension), engine::Color::White());
        ask(floorExtensionRight, picture(resources->FloorsExtension), engine::Color::White());
        ask(wallExtensionLeft, wallSide, wallColor);
        // The same choice as in ShowRoomExtension: the layout's own right-hand wall if it has one,
        // otherwise the left picture, which is mirrored when shown.
        ask(wallExtensionRight, rightWall ? rightWall : wallSide, wallColor);
        ask(frameExtensionLeft, picture(resources->FramesExtension), engine::Color::White());
        ask(frameExtensionRight, picture(resources->FramesExtension), engine::Color::White());
    }
    // The figure behind the wrong door and the centre decoration are copies of templates, made
    // at the room change: what they show is read from the templates, and their sounds are
    // decoded in the background meanwhile, so that making the copies then loads nothing.
    const auto askCopy = [&](const std::shared_ptr<const engine::Template>& stored,
                             const engine::Weak<engine::GameObject>& parent) {
        if (!stored || !parent) {
            return;
        }
        // The copy will stand under this parent, so the pictures are worked out from the parent's
        // transform.
        auto pictures = engine::TemplatePictures(stored->Root(), parent->GetTransform());
        std::move(pictures.begin(), pictures.end(), std::back_inserter(requests));
        engine::AudioResources::Preload(engine::AssetPathsIn(stored->Root(), "AudioClip"));
    };
    askCopy(entry(resources->WrongDoors, room.WrongDoorID()),
            room.GetValidDoor() == Door::Right ? leftDoorBack : rightDoorBack);
    askCopy(entry(resources->CenterDecorations, room.CenterDecorationID()), decorations);
    return requests;
}

// Empties both door backs, since the wrong door of the last room may have been either one. The
// stored names of the figure and decoration stay until the next Init.
void RoomView::CleanRoom() {
    DestroyChildren(leftDoorBack.Get());
    DestroyChildren(rightDoorBack.Get());
    DestroyChildren(decorations.Get());
}

void RoomView::DestroyChildren(engine::GameObject* parent) {
    if (parent == nullptr) {
        return;
    }
    for (engine::GameObject* child : parent->Children()) {
        engine::GameObject::Destroy(*child);
    }
}

// Both Init and Update come here, so it works from ids alone. Without resources it returns before
// extensionsShown is set, and Update tries again on its next call.
void RoomView::ShowRoomExtension(int roomLayoutID, int roomColorID) {
    RoomResources* resources = RoomResources::Main();
    if (resources == nullptr) {
        return;
    }
    for (const auto* r : {&floorExtensionLeft, &wallExtensionLeft, &frameExtensionLeft,
                          &floorExtensionRight, &wallExtensionRight, &frameExtensionRight}) {
        if (*r) {
            (*r)->SetEnabled(true);
        }
    }
    // Set even if the side tables turn out too short, so Update does not repeat the work and its
    // warnings every frame.
    extensionsShown = true;

    const auto floorSide = At(resources->FloorsExtension, roomLayoutID, "floor extension");
    Show(floorExtensionLeft, floorSide);
    Show(floorExtensionRight, floorSide);

    const auto wallSide = At(resources->WallsExtension, roomLayoutID, "wall extension");
    const engine::Color wallColor = At(resources->WallColors, roomColorID, "wall colour");
    Show(wallExtensionLeft, wallSide);
    Tint(wallExtensionLeft, wallColor);
    Tint(wallExtensionRight, wallColor);

    const auto frameSide = At(resources->FramesExtension, roomLayoutID, "frame extension");
    Show(frameExtensionLeft, frameSide);
    Show(frameExtensionRight, frameSide);

    // Only some layouts have a right-hand wall of their own; the others mirror the left one.
    std::shared_ptr<const engine::Sprite> rightWall;
    // Checked here and not through At, because a missing right-hand wall is normal and should not
    // log a warning.
    if (roomLayoutID >= 0 &&
        static_cast<std::size_t>(roomLayoutID) < resources->WallsExtensionRight.size()) {
        rightWall = resources->WallsExtensionRight[static_cast<std::size_t>(roomLayoutID)];
    }
    if (wallExtensionRight) {
        wallExtensionRight->sprite = rightWall ? rightWall : wallSide;
        // Written in both cases, so a layout with its own right wall is not left mirrored by the
        // layout before it.
        wallExtensionRight->flipX = !rightWall;
    }

    // Layout 2 draws its floor sides over its other side pictures.
    const int floorOrder = roomLayoutID == 2 ? 15 : 10;
    // Set for every layout, so that leaving layout 2 puts the order back from 15 to 10.
    for (const auto* r : {&floorExtensionLeft, &floorExtensionRight}) {
        if (*r) {
            (*r)->sortingOrder = floorOrder;
        }
    }
}

// Disables the renderers but leaves their sprites and the stored ids, so Update can bring the
// sides back for the same room.
void RoomView::HideRoomExtension() {
    for (const auto* r : {&floorExtensionLeft, &wallExtensionLeft, &frameExtensionLeft,
                          &floorExtensionRight, &wallExtensionRight, &frameExtensionRight}) {
        if (*r) {
            (*r)->SetEnabled(false);
        }
    }
    extensionsShown = false;
}

void RoomView::Update() {
    // Nothing to do before a room has been drawn, or while the side pictures already match the
    // screen. The work below therefore runs when the two flags differ, not on each frame.
    if (layoutID < 0 || CameraSize::isWideScreen == extensionsShown) {
        return;
    }
    if (!CameraSize::isWideScreen) {
        HideRoomExtension();
        return;
    }
    if (RoomResources* resources = RoomResources::Main()) {
        // Has to come before ShowRoomExtension, which reads the lists filled here. They may still
        // be empty if the screen was narrow until now.
        SpriteExtensionLoader::LoadSpriteExtensionForGameRoom(*resources);
    }
    ShowRoomExtension(layoutID, wallColorID);
}

void RoomView::Describe(engine::TypeBuilder<RoomView> type) {
    using V = RoomView;
    // The objects set up with the scene are registered; the ids and extensionsShown are run-time
    // state and are not. HideRoomExtension is registered so that it can be called by name.
    type.Field("leftDoorBack", &V::leftDoorBack)
        .Field("rightDoorBack", &V::rightDoorBack)
        .Field("decorations", &V::decorations)
        .Field("floor", &V::floor)
        .Field("wall", &V::wall)
        .Field("frame", &V::frame)
        .Field("floorExtensionLeft", &V::floorExtensionLeft)
        .Field("wallExtensionLeft", &V::wallExtensionLeft)
        .Field("frameExtensionLeft", &V::frameExtensionLeft)
        .Field("floorExtensionRight", &V::floorExtensionRight)
        .Field("wallExtensionRight", &V::wallExtensionRight)
        .Field("frameExtensionRight", &V::frameExtensionRight)
        .Field("rightDoorNumberPlate", &V::rightDoorNumberPlate)
        .Field("leftDoorNumberPlate", &V::leftDoorNumberPlate)
        .Operation("HideRoomExtension", &V::HideRoomExtension);
}

} // namespace doorsworth
