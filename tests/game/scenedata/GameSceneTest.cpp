/*
 * Plays the real "Game" scene frame by frame and compares what the player would see with the state
 * of the level. Load() builds the scene on the progression prepared by SetUp(), Choose() sends a
 * door choice as an event, and the harness steps the frames in which the animator, the level and
 * the HUD react. The recorder counts the events raised on the way. Tests that need another mode,
 * language or screen size must set it before Load().
 */
#include "audio/AudioDidoz.h"
#include "audio/AudioManager.h"
#include "audio/AudioRoom.h"
#include "core/GameEventManager.h"
#include "input/Inputs.h"
#include "model/Game.h"
#include "model/GameProgression.h"
#include "model/Level.h"
#include "model/Room.h"
#include "model/StoreFixture.h"
#include "scene/CameraSize.h"
#include "scene/CorrectDoorAnimationCallback.h"
#include "scene/GameController.h"
#include "scene/RoomResources.h"
#include "scene/RoomView.h"
#include "startup/GameComponents.h"
#include "support/EventRecorder.h"

#include "engine/anim/AnimationResources.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/Engine.h"
#include "engine/harness/Harness.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "loc/Loc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace doorsworth {
namespace {

// The "Game" scene read from the shipped assets, on floor 1 of a profile that has reached it.
class GameSceneTest : public testing::StoreFixture {
protected:
    static constexpr int DOOR_FRAMES = 70;   // a door state and a little more
    static constexpr int SCARE_FRAMES = 130; // a wrong-door state and a little more

    // Component types are registered before any scene is loaded, and the game info is set here so
    // that a test can still replace it between SetUp() and Load(). Two tests call SetUp() again
    // inside their loops, always after TearDown().
    void SetUp() override {
        StoreFixture::SetUp();
        harness = std::make_unique<engine::Harness>();
        RegisterGameComponents();
        engine::Engine::AddSystem(inputSystem, engine::InputSystem::ORDER);
        engine::Platform::SetOverride(engine::PlatformId::Standalone);
        GameProgression::Instance().SetCurrentGameInfo(
            GameInfo(7, GameProgression::GetStandardRoomsConfig(), 1, 0, 1));
    }

    // The recorder and the harness go before the base fixture's own teardown. The scene,
    // controller and animator pointers aren't cleared, so they mean nothing until the next Load()
    // fills them again.
    void TearDown() override {
        recorder.reset();
        harness.reset();
        StoreFixture::TearDown();
    }

    // The recorder is created before the scene is loaded, otherwise it would miss
    // OnGameSceneLoaded. One frame is stepped here, so every test starts with that frame already
    // behind it.
    void Load() {
        recorder = std::make_unique<testing::EventRecorder>();
        ASSERT_TRUE(harness->LoadScene("Game"));
        harness->Step();
        scene = harness->Find("Scene");
        ASSERT_NE(scene, nullptr);
        controller = scene->GetComponent<GameController>();
        animator = scene->GetComponent<engine::Animator>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(animator, nullptr);
    }

    // The path is relative to the "Scene" object. Load() must have run and the part must exist,
    // because the result is dereferenced even after the check has reported a failure.
    engine::GameObject& Part(const std::string& path) const {
        engine::GameObject* part = scene->FindChild(path);
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    const Level& CurrentLevel() const { return *Game::CurrentGame()->CurrentLevel(); }
    int CurrentRoomID() const { return CurrentLevel().CurrentRoom()->ID(); }
    Door ValidDoor() const { return CurrentLevel().CurrentRoom()->GetValidDoor(); }
    // The choice goes straight to the event manager and past the input system, so these tests
    // don't depend on keys or touches. Callers step the harness afterwards to let the animation
    // start.
    static void Choose(Door door) {
        if (door == Door::Left) {
            GameEventManager::Instance().DispatchLeft();
        } else {
            GameEventManager::Instance().DispatchRight();
        }
    }
    static const char* Side(Door door) { return door == Door::Left ? "Left" : "Right"; }

    // Both doors shut and the figures behind them still.
    void ExpectDoorsShut() const {
        // A shut door needs both signs: hinge and back at their full width of 1, and the closed
        // picture on the leaf. Checking the scale alone would miss a leaf left with its open
        // picture.
        for (const Door door : {Door::Left, Door::Right}) {
            const std::string back = std::string("Rooms/ManorRoom/") + Side(door) + "DoorBack";
            EXPECT_NEAR(Part(back).GetTransform().LocalScale().x, 1.0f, 1e-3f) << back;
            const std::string hinge = std::string("Rooms/ManorRoom/") + Side(door) + "DoorHinge";
            EXPECT_NEAR(Part(hinge).GetTransform().LocalScale().x, 1.0f, 1e-3f) << hinge;
            const auto* leaf = Part(hinge + "/Leaf").GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(leaf->sprite, nullptr);
            EXPECT_EQ(leaf->sprite->Name(), std::string("Art/Room/door") + Side(door) + "Closed");
        }
    }

    // Didoz back in his place, both doors shut and the figures still, as every room starts.
    void ExpectRoomAtRest() const {
        const engine::GameObject& didoz = Part("Didoz");
        EXPECT_NEAR(didoz.GetTransform().LocalPosition().x, 0.0f, 1e-3f);
        EXPECT_NEAR(didoz.GetTransform().LocalPosition().y, -3.3f, 1e-3f);
        EXPECT_NEAR(didoz.GetTransform().LocalScale().x, 1.0f, 1e-3f);
        EXPECT_NEAR(didoz.GetComponent<engine::SpriteRenderer>()->color.a, 1.0f, 1e-3f);
        ExpectDoorsShut();
    }

    // The most visible of the things the idle animations bring into the room.
    float AmbientAlpha() const {
        // Starting from zero makes an empty Ambient object count as nothing visible.
        float most = 0.0f;
        const engine::GameObject& ambient = Part("Ambient");
        for (std::size_t i = 0; i < ambient.ChildCount(); ++i) {
            most = std::max(most, ambient.Child(i).GetComponent<engine::SpriteRenderer>()->color.a);
        }
        return most;
    }

    std::unique_ptr<engine::Harness> harness;
    engine::InputSystem inputSystem;
    std::unique_ptr<testing::EventRecorder> recorder;
    engine::GameObject* scene = nullptr;
    GameController* controller = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(GameSceneTest, LoadsWithTheObjectsStatesAndCallbacksTheControllerNeeds) {
    Load();
    EXPECT_EQ(recorder->Count("OnGameSceneLoaded"), 1u);
    ASSERT_NE(controller->CurrentRoomView(), nullptr);
    EXPECT_EQ(controller->CurrentRoomView(), Part("Rooms/ManorRoom").GetComponent<RoomView>());
    EXPECT_TRUE(controller->HUD->ActiveSelf()) << "the controller shows the HUD when it starts";
    EXPECT_EQ(animator->CurrentStateName(0), "Idle");
    // The room's sound players ride on the kept audio object.
    const engine::GameObject& audio = AudioManager::Instance().Object();
    EXPECT_EQ(audio.GetComponents<AudioDidoz>().size(), 1u);
    EXPECT_EQ(audio.GetComponents<AudioRoom>().size(), 1u);

    const auto controllerData = engine::AnimationResources::Controller("Anim/Room/Room");
    ASSERT_NE(controllerData, nullptr);
    const auto& base = controllerData->Layers().front();
    for (const char* state :
         {"Idle", "OpenLeftDoor", "OpenRightDoor", "OpenLeftDoorWrong", "OpenRightDoorWrong"}) {
        const int index = base.FindState(state);
        // The index is used as a subscript on the next line, so a state that wasn't found has to
        // stop the test here.
        ASSERT_GE(index, 0) << state;
        EXPECT_NE(base.states[static_cast<std::size_t>(index)].clip, nullptr) << state;
    }

    // Only the two ways on report their end; a wrong door must not move the level on.
    std::set<std::string> followed;
    for (const auto* callback : scene->GetComponents<CorrectDoorAnimationCallback>()) {
        followed.insert(callback->state);
    }
    EXPECT_EQ(followed, (std::set<std::string>{"OpenLeftDoor", "OpenRightDoor"}));

    const auto* camera = harness->Find("Main Camera")->GetComponent<CameraSize>();
    ASSERT_NE(camera, nullptr);
    for (const float size : {camera->x5_4, camera->x4_3, camera->x3_2, camera->x16_10,
                             camera->x16_9, camera->x19p5_9}) {
        EXPECT_GT(size, 0.0f);
    }
}

TEST_F(GameSceneTest, ResourceTableHoldsEveryPictureAndDistinctlyNamedFigures) {
    Load();
    const RoomResources* table = RoomResources::Main();
    ASSERT_NE(table, nullptr);
    EXPECT_GE(table->WrongDoors.size(), 10u);
    EXPECT_GE(table->CenterDecorations.size(), 10u);
    EXPECT_GE(table->WallColors.size(), 8u);
    for (const auto* list : {&table->Floors, &table->Walls, &table->Frames}) {
        ASSERT_EQ(list->size(), 5u);
        for (const auto& sprite : *list) {
            EXPECT_NE(sprite, nullptr);
        }
    }
    // The names are what the game counts as distinct figures and decorations seen.
    for (const auto* list : {&table->WrongDoors, &table->CenterDecorations}) {
        // The set is new for each list, so a name must be unique among the figures or among the
        // decorations, but may occur in both lists. Inserting a name already held returns false in
        // second, which is the failure reported.
        std::set<std::string> names;
        for (const auto& stored : *list) {
            ASSERT_NE(stored, nullptr);
            EXPECT_TRUE(names.insert(stored->Name()).second)
                << "two templates named " << stored->Name();
        }
    }
    // Every room sound loads; the music and the two stings are picked by stretch of rooms,
    // four of them.
    const std::pair<const char*, const RoomResources::Clips*> sounds[] = {
        {"DidozFootstepsAudioClips", &table->DidozFootstepsAudioClips},
        {"OpenDoorAudioClips", &table->OpenDoorAudioClips},
        {"DidozAfraidAudioClips", &table->DidozAfraidAudioClips},
        {"GenericWrongDoorAudioClips", &table->GenericWrongDoorAudioClips},
        {"GameAmbienceClips", &table->GameAmbienceClips},
        {"CorrectLeftClips", &table->CorrectLeftClips},
        {"CorrectRightClips", &table->CorrectRightClips},
        {"DoziBarkAudioClips", &table->DoziBarkAudioClips},
    };
    for (const auto& [name, clips] : sounds) {
        EXPECT_FALSE(clips->empty()) << name;
        for (const auto& clip : *clips) {
            EXPECT_NE(clip, nullptr) << name;
        }
    }
    for (const auto* staged :
         {&table->GameAmbienceClips, &table->CorrectLeftClips, &table->CorrectRightClips}) {
        EXPECT_GE(staged->size(), 4u);
    }
}

TEST_F(GameSceneTest, WalkingThroughEitherValidDoorReachesTheNextRoomAndTheRoomComesBackToRest) {
    Load();
    ASSERT_EQ(CurrentRoomID(), 0);
    std::set<Door> walked;
    int rooms = 0;
    // Walks on until a left and a right door have each led to a new room. With valid doors left,
    // left, right the loop ends after three rooms, and the event counts below are compared with 3.
    // The limit on the room number keeps a floor with doors all on one side from running on past
    // its end.
    while (walked.size() < 2) {
        const int room = CurrentRoomID();
        ASSERT_LT(room, 9) << "floor 1 ended before both doors led on";
        const Door door = ValidDoor();
        SCOPED_TRACE(std::string(Side(door)) + " door of room " + std::to_string(room));
        Choose(door);
        harness->Step();
        EXPECT_EQ(animator->CurrentStateName(0), std::string("Open") + Side(door) + "Door");
        // With the single step above this makes 71 frames, enough for the door state to end and
        // for the animator to be back in Idle.
        harness->Step(DOOR_FRAMES);
        EXPECT_EQ(CurrentRoomID(), room + 1);
        EXPECT_EQ(animator->CurrentStateName(0), "Idle");
        ExpectRoomAtRest();
        walked.insert(door);
        ++rooms;
    }
    EXPECT_EQ(recorder->Count("OnDoorOpen"), static_cast<std::size_t>(rooms));
    EXPECT_GE(recorder->Count("OnDidozFootstep"), static_cast<std::size_t>(rooms));
    EXPECT_EQ(recorder->Count("OnCurrentRoomTransitionCompleted"), static_cast<std::size_t>(rooms));
}

// Every frame of a walk through a door, at the pace of a patient player and of a fast one:
// a frame either shows the room being left, or lies under the dark, or shows the next room
// whole (doors shut, Didoz in his place); the dark lasts less than 0.3 s.
TEST_F(GameSceneTest, EveryFrameOfARoomChangeShowsAWholeRoomOrTheDark) {
    Load();
    const auto* fade = Part("Fade").GetComponent<engine::SpriteRenderer>();
    // Zero means no second choice, the patient player. The other values send the next choice in
    // that frame, late or early in the door's opening, so those runs pass through two doors and
    // the loop is longer by the same number of frames.
    for (const int cutAfter : {0, 58, 30}) {
        SCOPED_TRACE("next choice after frame " + std::to_string(cutAfter));
        // Read again on each pass, because the scene isn't reloaded and every run starts in the
        // room where the last one ended.
        const int left = CurrentRoomID();
        Choose(ValidDoor());
        int darkFrames = 0;
        bool arrived = false;
        for (int frame = 1; frame <= cutAfter + DOOR_FRAMES + 5; ++frame) {
            if (cutAfter > 0 && frame == cutAfter) {
                // Sent before the step, so that this very frame is the one in which the first door
                // is cut short and the second begins.
                Choose(CurrentLevel().NextRoom()->GetValidDoor());
            }
            harness->Step();
            SCOPED_TRACE("frame " + std::to_string(frame));
            // Any trace of the fade counts as dark here, while the test below treats a frame as
            // visible up to an alpha of 0.99. A half-faded frame is therefore both counted and
            // examined.
            if (fade->color.a > 0.0f) {
                ++darkFrames;
            }
            const bool seen = fade->color.a < 0.99f;
            // Without a second choice every visible frame after the room change must be at rest.
            // With one, only the frame of the cut can be: from the next frame on the second door
            // is moving.
            if (seen && CurrentRoomID() != left && (cutAfter == 0 || frame == cutAfter)) {
                // the next room, at rest until its own door starts to open
                arrived = true;
                ExpectRoomAtRest();
            }
        }
        EXPECT_TRUE(arrived);
        EXPECT_GT(darkFrames, 0) << "the door closes the dark over the room";
        // At 60 frames a second, 0.3 s is 18 frames. A run with a cut goes through two doors and
        // so gets twice that, 36.
        EXPECT_LT(darkFrames, cutAfter > 0 ? 2 * 18 : 18) << "under 0.3 s of dark a room";
        EXPECT_EQ(animator->CurrentStateName(0), "Idle");
        EXPECT_EQ(fade->color.a, 0.0f);
        ExpectRoomAtRest();
    }
}

TEST_F(GameSceneTest, AChoiceMadeWhileADoorOpensCutsItShortForTheNextRoom) {
    Load();
    Choose(ValidDoor());
    harness->Step(20);
    ASSERT_EQ(CurrentRoomID(), 0);
    // After 20 frames the level still stands in room 0, so the door to choose next has to be asked
    // of the room after it.
    const Door next = CurrentLevel().NextRoom()->GetValidDoor();
    Choose(next);
    // One frame is enough for both effects: the level moves to room 1, and the new door state
    // replaces the old one without passing through Idle. The full wait that follows then leads to
    // room 2.
    harness->Step();
    EXPECT_EQ(CurrentRoomID(), 1) << "the cut door state still moves the level on";
    EXPECT_EQ(animator->CurrentStateName(0), std::string("Open") + Side(next) + "Door");
    harness->Step(DOOR_FRAMES);
    EXPECT_EQ(CurrentRoomID(), 2);
    ExpectRoomAtRest();
}

TEST_F(GameSceneTest, EitherWrongDoorShowsItsFigureScaresDidozAndSendsTheFloorBackToRoom0) {
    Load();
    std::size_t scares = 0;
    for (const Door wrong : {Door::Left, Door::Right}) {
        SCOPED_TRACE(std::string(Side(wrong)) + " door");
        // The side under test must be the wrong one, so the walk goes through valid doors until a
        // room's valid door is the other side. The figure is looked up only after that, since it
        // belongs to the room reached.
        while (ValidDoor() == wrong) {
            ASSERT_LT(CurrentRoomID(), 9);
            Choose(ValidDoor());
            harness->Step(DOOR_FRAMES);
        }
        const engine::GameObject& back =
            Part(std::string("Rooms/ManorRoom/") + Side(wrong) + "DoorBack");
        ASSERT_EQ(back.ChildCount(), 1u) << "the figure waits behind the chosen door";
        Choose(wrong);
        harness->Step();
        EXPECT_EQ(animator->CurrentStateName(0), std::string("Open") + Side(wrong) + "DoorWrong");
        harness->Step(SCARE_FRAMES);
        // The counter grows by one in each pass, so exactly one scare is allowed per wrong door: 1
        // after the left, 2 after the right.
        EXPECT_EQ(recorder->Count("OnDidozAfraid"), ++scares);
        // The walk above may have gone several rooms in, so this proves a return to the start and
        // not merely that the level stood still. It also gives the second pass a fresh start.
        EXPECT_EQ(CurrentRoomID(), 0);
        EXPECT_TRUE(controller->ProcessInputs());
        EXPECT_EQ(animator->CurrentStateName(0), "Idle");
        ExpectRoomAtRest();
    }
    Choose(ValidDoor());
    harness->Step(DOOR_FRAMES);
    EXPECT_EQ(CurrentRoomID(), 1) << "choices are taken again after the scare";
}

TEST_F(GameSceneTest, WideScreenLoadsTheSidePicturesOfEveryLayoutAndShowsThoseOfTheRoom) {
    // The size has to be set before the scene is loaded, because the wide-screen flag checked
    // below is worked out from it. 2340 by 1080 is about 2.17 to 1, the same as 19.5:9.
    engine::Screen::SetSize({2340, 1080});
    Load();
    ASSERT_TRUE(CameraSize::isWideScreen);
    for (const char* side : {"WallExtensionLeft", "FrameExtensionLeft", "FloorExtensionLeft",
                             "WallExtensionRight", "FrameExtensionRight", "FloorExtensionRight"}) {
        const auto* renderer =
            Part(std::string("Rooms/ManorRoom/") + side).GetComponent<engine::SpriteRenderer>();
        EXPECT_TRUE(renderer->Enabled()) << side;
        EXPECT_NE(renderer->sprite, nullptr) << side;
    }
    const RoomResources* table = RoomResources::Main();
    ASSERT_NE(table, nullptr);
    for (std::size_t layout = 0; layout < 5; ++layout) {
        SCOPED_TRACE(layout);
        // The at() calls throw when a table is shorter than five entries, so a missing layout
        // fails the test instead of reading past the end.
        EXPECT_NE(table->WallsExtension.at(layout), nullptr);
        EXPECT_NE(table->FloorsExtension.at(layout), nullptr);
        EXPECT_NE(table->FramesExtension.at(layout), nullptr);
        // Library, gallery and attic have a right-hand wall of their own.
        const bool ownRightWall = layout == 1 || layout == 2 || layout == 4;
        EXPECT_EQ(table->WallsExtensionRight.at(layout) != nullptr, ownRightWall);
    }
}

TEST_F(GameSceneTest, EachModeKeepsItsOwnPartOfTheHudAndTheHudFollowsTheDoors) {
    struct Case {
        const char* mode;
        // A plain function pointer accepts only lambdas that capture nothing, which is why each
        // setup fetches the progression instance itself.
        void (*setUp)();
        bool progressBar, score, timer;
    };
    const Case cases[] = {
        {"campaign", [] {}, true, false, false},
        {"infinite",
         [] {
             auto& progression = GameProgression::Instance();
             progression.SetInfiniteMode(true);
             progression.SetCurrentGameInfo(
                 GameInfo(11, GameProgression::GetInfiniteModeRoomsConfig(), 1, 0, 1));
         },
         false, true, false},
        {"challenge",
         [] {
             auto& progression = GameProgression::Instance();
             progression.SetChallengeMode(true);
             GameInfo info(13, GameProgression::GetInfiniteModeRoomsConfig(), 1, 0, 1);
             info.ChallengeModeAllottedTime = 3;
             progression.SetCurrentGameInfo(info);
         },
         false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The framework has already called SetUp() once, so each case first takes that state down
        // and builds a new one. The order matters: the case's own setup must follow SetUp(), which
        // would otherwise put the campaign game back, and must come before Load(). The framework's
        // final TearDown() then clears the last case.
        TearDown();
        SetUp();
        c.setUp();
        Load();
        harness->Step();
        EXPECT_EQ(harness->Find("HUD")->FindChild("ProgressBar") != nullptr, c.progressBar);
        EXPECT_EQ(harness->Find("HUD")->FindChild("Score") != nullptr, c.score);
        EXPECT_EQ(harness->Find("HUD")->FindChild("Timer") != nullptr, c.timer);
        // Load() stepped one frame and the loop another. Three minutes are 180 seconds, less about
        // 0.03, which shows as 2:59 because the remaining time is cut down to whole seconds.
        if (c.timer) {
            // Two frames into a three-minute challenge.
            EXPECT_EQ(
                harness->Find("HUD")->FindChild("Timer/Time")->GetComponent<engine::Text>()->text,
                "2:59");
        }

        Choose(ValidDoor());
        harness->Step(DOOR_FRAMES);
        ASSERT_EQ(CurrentRoomID(), 1);
        if (c.progressBar) {
            const auto* marker = harness->Find("HUD")
                                     ->FindChild("ProgressBar/Didoz")
                                     ->GetComponent<engine::Slider>();
            // Room 1 places the marker at a tenth of the bar, whereas the score in the other modes
            // shows the room number itself.
            EXPECT_NEAR(marker->Value(), 1.0f / 10.0f, 1e-4f);
        }
        if (c.score) {
            const auto* current =
                harness->Find("HUD")->FindChild("Score/Current")->GetComponent<engine::Text>();
            EXPECT_EQ(current->text, "1");
        }
    }
}

// The score signs carry their labels in the player's language.
TEST_F(GameSceneTest, TheScoreLabelsFollowTheLanguage) {
    auto& progression = GameProgression::Instance();
    // Infinite mode is needed because the campaign's HUD has no Score part, and the label lookup
    // below doesn't allow for a missing one.
    progression.SetInfiniteMode(true);
    progression.SetCurrentGameInfo(
        GameInfo(11, GameProgression::GetInfiniteModeRoomsConfig(), 1, 0, 1));
    // The language belongs to a shared instance that outlives the scene, so the old value is kept
    // and put back at the end; otherwise later tests could run in French.
    const Language before = Loc::Instance().GetLanguage();
    Loc::Instance().SetLanguage(Language::French);
    Load();
    harness->Step();
    const auto label = [this](const char* path) {
        return harness->Find("HUD")->FindChild(path)->GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(label("Score/CurrentLabel"), "Salle");
    EXPECT_EQ(label("Score/BestLabel"), "Record");
    Loc::Instance().SetLanguage(before);
}

// The slider stretches its handle over the area's height: a marker given its full height
// as sizeDelta came out twice as tall as wide and ran off the top of the screen.
TEST_F(GameSceneTest, HudPicturesStayOnScreenAndTheProgressMarkersKeepTheirShape) {
    // One ordinary wide shape, one narrow and one very wide: 16:9, 4:3 and 19.5:9. The scene is
    // rebuilt for each, with the size set between SetUp() and Load() so that the layout is made
    // for it.
    const engine::PixelSize sizes[] = {{1920, 1080}, {1024, 768}, {2340, 1080}};
    for (const auto size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        TearDown();
        SetUp();
        engine::Screen::SetSize(size);
        Load();
        harness->Step();
        for (const char* path :
             {"ProgressBar", "ProgressBar/Didoz/Area/Handle", "ProgressBar/Goal", "PauseButton"}) {
            const engine::GameObject* part = harness->Find("HUD")->FindChild(path);
            // A part the HUD doesn't have is skipped here, but the progress marker isn't optional:
            // it is looked up again below and must have a rectangle.
            if (part == nullptr) {
                continue;
            }
            const auto rect = part->GetComponent<engine::RectTransform>()->ScreenRect();
            ASSERT_TRUE(rect.has_value()) << path;
            EXPECT_GE(rect->x, 0.0f) << path;
            EXPECT_GE(rect->y, 0.0f) << path;
            EXPECT_LE(rect->x + rect->w, static_cast<float>(size.w)) << path;
            EXPECT_LE(rect->y + rect->h, static_cast<float>(size.h)) << path;
        }
        const auto marker = harness->Find("HUD")
                                ->FindChild("ProgressBar/Didoz/Area/Handle")
                                ->GetComponent<engine::RectTransform>()
                                ->ScreenRect();
        ASSERT_TRUE(marker.has_value());
        EXPECT_NEAR(marker->w, marker->h, 0.5f) << "the marker's picture is square";
    }
}

// Didoz stands in front of the centre piece; its foot (py 546 of its 560 canvas) must stay
// above the top of his hair (some 40 px under the top of his 360 canvas), so he hides the
// plinth and never the piece. World placement is the same at every aspect.
TEST_F(GameSceneTest, TheCentrePieceStandsWhollyAboveDidozsHead) {
    Load();
    // Pixels count down from the top of a canvas, 100 to a world unit, and a position is the
    // canvas's centre. The foot is thus 266 px, or 2.66 units, below the piece's centre, and the
    // hair 1.40 above Didoz's. With Didoz at y -3.3 his hair is at -1.9, so the piece's centre has
    // to be higher than 0.76.
    const float foot =
        Part("Rooms/ManorRoom/Decorations").GetTransform().Position().y - (546.0f - 280.0f) / 100;
    const float hair = Part("Didoz").GetTransform().Position().y + (180.0f - 40.0f) / 100;
    EXPECT_GT(foot, hair);
    ASSERT_EQ(Part("Rooms/ManorRoom/Decorations").ChildCount(), 1u);
}

// The room's idle animations and how often the deck deals each in a round of its weights.
const std::pair<const char*, int> IDLE_ANIMATIONS[] = {
    {"IdleWisp", 2},   {"IdleBat", 2},   {"IdleCandles", 1},
    {"IdleSpider", 1}, {"IdleMouse", 1}, {"IdleCreak", 1},
};

TEST_F(GameSceneTest, EveryIdleAnimationShowsSomethingInTheRoomAndNeverTouchesADoor) {
    Load();
    for (const auto& [state, weight] : IDLE_ANIMATIONS) {
        SCOPED_TRACE(state);
        // The state is played directly instead of waiting for the deck, so every animation gets
        // its turn whatever its weight.
        animator->Play(state, 0);
        harness->Step();
        ASSERT_EQ(animator->CurrentStateName(0), state);
        float shown = 0.0f;
        int frames = 0;
        while (animator->CurrentStateName(0) == state) {
            // The count also guards against a state that never ends: together with the lower limit
            // below, an animation must last from 90 to 239 frames.
            ASSERT_LT(++frames, 4 * 60) << "an idle animation lasts about two seconds";
            ExpectDoorsShut();
            // The peak over the whole animation is kept, since something that fades in and out is
            // faint in many single frames.
            shown = std::max(shown, AmbientAlpha());
            harness->Step();
        }
        EXPECT_GE(frames, 90);
        EXPECT_EQ(animator->CurrentStateName(0), "Idle");
        // IdleCreak is the one animation not required to bring anything into view; its length, the
        // shut doors and the return to rest are still checked.
        if (std::string(state) != "IdleCreak") {
            EXPECT_GT(shown, 0.5f) << "something crosses the room";
        }
        harness->Step();
        ExpectRoomAtRest();
        EXPECT_EQ(AmbientAlpha(), 0.0f) << "what came in is gone again";
        EXPECT_TRUE(Inputs::Enabled);
    }
    EXPECT_EQ(recorder->Count("OnDoorOpen"), 0u);
    EXPECT_EQ(CurrentRoomID(), 0);
}

TEST_F(GameSceneTest, TwentySecondsWithoutAChoicePlayTheIdleAnimationsAsOftenAsTheirWeights) {
    Load();
    std::map<std::string, int> dealt;
    // The weights add up to 8, so eight idle spells make one full round of the deck.
    int round = 0;
    for (const auto& entry : IDLE_ANIMATIONS) {
        round += entry.second;
    }
    // Gives the name of the running idle animation, or an empty string in Idle and in
    // RandomEventAnim, which is a state passed through and not an animation to be counted.
    const auto playing = [this] {
        const std::string state = animator->CurrentStateName(0);
        return state != "Idle" && state != "RandomEventAnim" ? state : std::string();
    };
    for (int idle = 0; idle < round; ++idle) {
        SCOPED_TRACE(idle);
        // Nineteen seconds must pass quietly, and the animation must then begin within the next
        // two, which brackets the twenty-second wait. Each turn of the loop repeats this, so the
        // wait has to start again after every animation.
        harness->Step(19 * 60);
        EXPECT_EQ(animator->CurrentStateName(0), "Idle");
        ASSERT_TRUE(harness->StepUntil([&] { return !playing().empty(); }, 2 * 60));
        ++dealt[playing()];
        EXPECT_FALSE(Inputs::Enabled);
        // Doors are locked while an idle animation plays, and the wait for them is limited to 300
        // frames so that a lock never released fails the test instead of hanging it.
        ASSERT_TRUE(harness->StepUntil([] { return Inputs::Enabled; }, 5 * 60))
            << "the idle animation must give the doors back at its end";
        harness->Step();
        EXPECT_EQ(animator->CurrentStateName(0), "Idle");
        ExpectRoomAtRest();
    }
    for (const auto& [state, weight] : IDLE_ANIMATIONS) {
        // The match is exact, not approximate, because a deck deals each card a set number of
        // times in a round. A name never dealt reads as 0 and fails, and since all eight deals are
        // accounted for, no other animation can have slipped in.
        EXPECT_EQ(dealt[state], weight) << state;
    }
    EXPECT_EQ(recorder->Count("OnDoorOpen"), 0u);

    // A last walk through a door shows that the game still takes choices after a whole round of
    // idle animations.
    Choose(ValidDoor());
    harness->Step(DOOR_FRAMES);
    EXPECT_EQ(CurrentRoomID(), 1);
}

} // namespace
} // namespace doorsworth
