/*
 * Puts rooms of a played floor into a RoomView and compares what it shows, the pictures, tints,
 * plate numbers and copied figures, with what the Room says and the resource table holds under the
 * same ids. PlayCampaignFloor starts a floor and BuildScene then makes the view; after that a test
 * either hands rooms straight to Init or walks through doors with PassRoom and Choose and looks at
 * what the transitions left. The screen size decides whether side pictures are loaded, so the
 * wide-room test sets it before BuildScene.
 */
#include "scene/RoomView.h"

#include "RoomSceneFixture.h"
#include "model/Room.h"
#include "scene/Hint.h"

#include "engine/data/ObjectData.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>

namespace doorsworth {
namespace {

using RoomViewTest = testing::RoomSceneFixture;

// Returns the first match in floor order, still owned by the level, or null when no room has the
// given valid door; the caller must check.
const Room* FirstRoomWithValidDoor(const Level& level, Door door) {
    for (const auto& room : level.Rooms()) {
        if (room->GetValidDoor() == door) {
            return room;
        }
    }
    return nullptr;
}

TEST_F(RoomViewTest, DrawsTheRoomWithItsFigureBehindTheDoorThatDoesNotLeadOn) {
    PlayCampaignFloor(2);
    BuildScene();
    for (const Door valid : {Door::Left, Door::Right}) {
        SCOPED_TRACE(valid == Door::Left ? "valid left" : "valid right");
        const Room* room = FirstRoomWithValidDoor(CurrentLevel(), valid);
        ASSERT_NE(room, nullptr);
        // The built scene may already show a room, and on the second pass the first pass's room is
        // still up: without the clearing, old copies could be counted with the new ones below.
        view->CleanRoom();
        view->Init(*room);
        harness->Step();

        engine::GameObject& wrongSide =
            valid == Door::Left ? *view->rightDoorBack : *view->leftDoorBack;
        engine::GameObject& validSide =
            valid == Door::Left ? *view->leftDoorBack : *view->rightDoorBack;
        ASSERT_EQ(wrongSide.ChildCount(), 1u);
        EXPECT_EQ(validSide.ChildCount(), 0u);
        const auto figure = static_cast<std::size_t>(room->WrongDoorID());
        // The copy must carry the template's own name with nothing added, since the view reports
        // that same name through WrongDoorName.
        EXPECT_EQ(wrongSide.Child(0).Name(), resources->WrongDoors[figure]->Root().name);
        EXPECT_EQ(view->WrongDoorName(), wrongSide.Child(0).Name());
        ASSERT_EQ(view->decorations->ChildCount(), 1u);
        const auto decoration = static_cast<std::size_t>(room->CenterDecorationID());
        EXPECT_EQ(view->DecorationName(), resources->CenterDecorations[decoration]->Root().name);

        // One layout id indexes three parallel lists, so floor, wall and frame must come from the
        // same position in each.
        const auto layout = static_cast<std::size_t>(room->LayoutID());
        EXPECT_EQ(view->floor->sprite, resources->Floors[layout]);
        EXPECT_EQ(view->wall->sprite, resources->Walls[layout]);
        EXPECT_EQ(view->frame->sprite, resources->Frames[layout]);
        const engine::Color tint =
            resources->WallColors[static_cast<std::size_t>(room->WallColorID())];
        EXPECT_EQ(view->wall->color.r, tint.r);
        EXPECT_EQ(view->floor->color.r, 1.0f) << "only the wall is tinted";

        // The plates show the room's numbers where the room puts them.
        EXPECT_EQ(view->leftDoorNumberPlate->text, std::to_string(room->leftPlateNumbers()));
        EXPECT_EQ(view->rightDoorNumberPlate->text, std::to_string(room->rightPlateNumbers()));
    }
}

TEST_F(RoomViewTest, PlatesAreNeverReordered) {
    PlayCampaignFloor(2);
    BuildScene();
    bool smallerOnTheRight = false;
    for (const auto& room : CurrentLevel().Rooms()) {
        view->Init(*room);
        // Remembers whether some room had the larger number on the left; without one, a view that
        // sorted the plates would pass the two checks below.
        smallerOnTheRight =
            smallerOnTheRight || room->leftPlateNumbers() > room->rightPlateNumbers();
        EXPECT_EQ(view->leftDoorNumberPlate->text, std::to_string(room->leftPlateNumbers()));
        EXPECT_EQ(view->rightDoorNumberPlate->text, std::to_string(room->rightPlateNumbers()));
    }
    EXPECT_TRUE(smallerOnTheRight) << "the floor should have a room with the larger number left";
}

TEST_F(RoomViewTest, EveryTransitionReplacesTheCopiesOfTheLastRoom) {
    PlayCampaignFloor(1);
    BuildScene();
    PassRoom();
    PassRoom();
    Choose(Other(ValidDoor()));
    // The wrong door is the third change of room: it sends the player back to room 0, and ten more
    // frames let the scare finish.
    harness->Step(SCARE_FRAMES + 10);
    ASSERT_EQ(CurrentRoomID(), 0);
    // Which side holds the figure depends on the room, so both sides are added up: one copy in
    // all, where a leftover from an earlier room would give two or more.
    EXPECT_EQ(view->leftDoorBack->ChildCount() + view->rightDoorBack->ChildCount(), 1u);
    EXPECT_EQ(view->decorations->ChildCount(), 1u);
    EXPECT_EQ(recorder->Count("OnCurrentRoomTransitionCompleted"), 3u);
}

TEST_F(RoomViewTest, NarrowScreenKeepsTheSideExtensionsOff) {
    PlayCampaignFloor(2);
    BuildScene();
    PassRoom();
    EXPECT_FALSE(view->floorExtensionLeft->Enabled());
    EXPECT_FALSE(view->wallExtensionRight->Enabled());
    EXPECT_TRUE(resources->WallsExtension.empty()) << "nothing is loaded for a narrow screen";
}

struct WideCase {
    int floor; // floor k shows layout k - 1
    // True when the layout has a right-hand wall picture of its own; otherwise the left one is
    // shown mirrored.
    bool ownRightWall;
    int floorOrder;
};

class WideRoomTest : public testing::RoomSceneFixture,
                     public ::testing::WithParamInterface<WideCase> {};

TEST_P(WideRoomTest, ShowsTheLayoutsSidePictures) {
    engine::Screen::SetSize({2340, 1080}); // 19.5:9, which the scene's camera takes as wide
    PlayCampaignFloor(GetParam().floor);
    BuildScene();
    const auto layout = static_cast<std::size_t>(GetParam().floor - 1);
    ASSERT_EQ(resources->WallsExtension.size(), 5u);
    for (auto* r : {view->floorExtensionLeft.Get(), view->wallExtensionLeft.Get(),
                    view->frameExtensionLeft.Get(), view->floorExtensionRight.Get(),
                    view->wallExtensionRight.Get(), view->frameExtensionRight.Get()}) {
        EXPECT_TRUE(r->Enabled()) << r->Object().Name();
        EXPECT_NE(r->sprite, nullptr) << r->Object().Name();
    }
    EXPECT_EQ(view->floorExtensionLeft->sprite, resources->FloorsExtension[layout]);
    EXPECT_EQ(view->frameExtensionRight->sprite, resources->FramesExtension[layout]);
    EXPECT_EQ(view->wallExtensionLeft->sprite, resources->WallsExtension[layout]);
    EXPECT_EQ(view->wallExtensionRight->color.r, view->wall->color.r);
    if (GetParam().ownRightWall) {
        EXPECT_EQ(view->wallExtensionRight->sprite, resources->WallsExtensionRight[layout]);
        EXPECT_FALSE(view->wallExtensionRight->flipX);
    } else {
        // The list keeps an empty entry for such a layout, so the other layouts stay at their own
        // index.
        EXPECT_EQ(resources->WallsExtensionRight[layout], nullptr);
        EXPECT_EQ(view->wallExtensionRight->sprite, resources->WallsExtension[layout]);
        EXPECT_TRUE(view->wallExtensionRight->flipX);
    }
    EXPECT_EQ(view->floorExtensionLeft->sortingOrder, GetParam().floorOrder);
    EXPECT_EQ(view->floorExtensionRight->sortingOrder, GetParam().floorOrder);
}

INSTANTIATE_TEST_SUITE_P(Layouts, WideRoomTest,
                         ::testing::Values(WideCase{1, false, 10}, WideCase{2, true, 10},
                                           WideCase{3, true, 15}, WideCase{4, false, 10},
                                           WideCase{5, true, 10}),
                         [](const auto& info) {
                             return "Floor" + std::to_string(info.param.floor);
                         });

TEST_F(RoomViewTest, DesktopWindowTurningWideShowsTheSidesAndTurningBackHidesThem) {
    PlayCampaignFloor(1);
    BuildScene();
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    // Kept inactive until both sizes are set, so that CameraSize does not start with sizes it has
    // not been given.
    cameraObject.SetActive(false);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    auto& sizes = cameraObject.AddComponent<CameraSize>();
    sizes.x16_9 = 5.4f;
    sizes.x19p5_9 = 5.0f;
    cameraObject.SetActive(true);
    harness->Step();
    ASSERT_FALSE(CameraSize::isWideScreen);
    EXPECT_FALSE(view->wallExtensionLeft->Enabled());

    engine::Screen::SetSize({2340, 1080});
    // Two frames, so the result does not hang on whether the camera or the view updates first
    // after the resize.
    harness->Step(2);
    EXPECT_TRUE(CameraSize::isWideScreen);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5.0f);
    EXPECT_TRUE(view->wallExtensionLeft->Enabled());
    EXPECT_NE(view->wallExtensionLeft->sprite, nullptr);

    engine::Screen::SetSize({1920, 1080});
    harness->Step(2);
    EXPECT_FALSE(CameraSize::isWideScreen);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5.4f);
    EXPECT_FALSE(view->wallExtensionLeft->Enabled());
}

TEST_F(RoomViewTest, HintPointsTowardsTheValidDoor) {
    PlayCampaignFloor(3);
    BuildScene();
    for (const Door valid : {Door::Left, Door::Right}) {
        while (ValidDoor() != valid) {
            PassRoom();
        }
        auto& hint = engine::GameObject::Create("Hint");
        auto& renderer = hint.AddComponent<engine::SpriteRenderer>();
        // Set beforehand so that the check after adding Hint proves it clears the flip at once,
        // before a frame has run; the flip for a right-hand door comes with the next frame.
        renderer.flipX = true;
        hint.AddComponent<Hint>();
        EXPECT_FALSE(renderer.flipX);
        harness->Step();
        EXPECT_EQ(renderer.flipX, valid == Door::Right);
    }
}

} // namespace
} // namespace doorsworth
