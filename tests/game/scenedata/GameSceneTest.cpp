/*
 * Plays the shipped "Game" scene frame by frame without a window and checks what a player would
 * meet: door walks, scares, room changes, idle animations, wide screens and the HUD. A test makes
 * a choice by dispatching left or right on the event hub and steps the harness; the animator's
 * door state then runs, the level moves to another room and the animator returns to Idle. SetUp
 * prepares the profile, Load reads the scene and fills the pointers the helpers use, so anything
 * that shapes the scene, such as mode, screen size or language, must be set between the two.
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
#include "engine/render/HeadlessFontBackend.h"
#include "engine/render/HeadlessImageCodec.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/RenderHost.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "loc/Loc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <utility>

namespace doorsworth {
namespace {

// The "Game" scene read from the shipped assets, on floor 1 of a profile that has reached it.
class GameSceneTest : public testing::StoreFixture {
protected:
    static constexpr int DOOR_FRAMES = 70;   // a door state and a little more
    static constexpr int SCARE_FRAMES = 130; // a wrong-door state and a little more

    // Leaves the scene unloaded, so a test can still replace the game info or the screen size. The
    // components are registered here because the scene file can only be read once their types are
    // known.
    void SetUp() override {
        StoreFixture::SetUp();
        harness = std::make_unique<engine::Harness>();
        RegisterGameComponents();
        engine::Engine::AddSystem(inputSystem, engine::InputSystem::ORDER);
        engine::Platform::SetOverride(engine::PlatformId::Standalone);
        GameProgression::Instance().SetCurrentGameInfo(
            GameInfo(7, GameProgression::GetStandardRoomsConfig(), 1, 0, 1));
    }

    // Undoes SetUp and Load in reverse order. Some tests call it by hand, followed by SetUp, to
    // get a fresh profile for each case, so the pair must work more than once in a test; scene,
    // controller and animator point to nothing usable until the next Load.
    void TearDown() override {
        recorder.reset();
        harness.reset();
        StoreFixture::TearDown();
    }

    void Load() {
        // Made before the scene loads, or it would miss OnGameSceneLoaded, which the first test
        // counts.
        recorder = std::make_unique<testing::EventRecorder>();
        ASSERT_TRUE(harness->LoadScene("Game"));
        // One frame lets the components start; a test that counts frames from the load must
        // include it.
        harness->Step();
        scene = harness->Find("Scene");
        ASSERT_NE(scene, nullptr);
        controller = scene->GetComponent<GameController>();
        animator = scene->GetComponent<engine::Animator>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(animator, nullptr);
    }

    // Paths start below the "Scene" object and use slashes, as in "Rooms/ManorRoom/LeftDoorBack";
    // the HUD and the camera lie outside it and are looked up through the harness.
    engine::GameObject& Part(const std::string& path) const {
        engine::GameObject* part = scene->FindChild(path);
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    // Asked anew from the running game on each call, so the room helpers below follow the level as
    // it moves on.
    const Level& CurrentLevel() const { return *Game::CurrentGame()->CurrentLevel(); }
    int CurrentRoomID() const { return CurrentLevel().CurrentRoom()->ID(); }
    Door ValidDoor() const { return CurrentLevel().CurrentRoom()->GetValidDoor(); }
    // Goes through the same event hub for both sides and touches neither controller nor animator,
    // so the whole chain behind a choice is tested. Callers step at least one frame before they
    // look at the animator.
    static void Choose(Door door) {
        if (door == Door::Left) {
            GameEventManager::Instance().DispatchLeft();
        } else {
            GameEventManager::Instance().DispatchRight();
        }
    }
    // Object, state and picture names are put together from this word: "Left" gives LeftDoorHinge,
    // OpenLeftDoor and doorLeftClosed.
    static const char* Side(Door door) { return door == Door::Left ? "Left" : "Right"; }
    static Door Other(Door door) { return door == Door::Left ? Door::Right : Door::Left; }

    // Both doors shut and the figures behind them still.
    void ExpectDoorsShut() const {
        for (const Door door : {Door::Left, Door::Right}) {
            const std::string back = std::string("Rooms/ManorRoom/") + Side(door) + "DoorBack";
            // A swinging door is drawn narrower, so a horizontal scale of 1 means shut. The small
            // tolerance allows for rounding in animated values.
            EXPECT_NEAR(Part(back).GetTransform().LocalScale().x, 1.0f, 1e-3f) << back;
            const std::string hinge = std::string("Rooms/ManorRoom/") + Side(door) + "DoorHinge";
            EXPECT_NEAR(Part(hinge).GetTransform().LocalScale().x, 1.0f, 1e-3f) << hinge;
            const auto* leaf = Part(hinge + "/Leaf").GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(leaf->sprite, nullptr);
            // The scale alone would not show a leaf left on one of its opening pictures, so the
            // picture is checked by name too.
            EXPECT_EQ(leaf->sprite->Name(), std::string("Art/Room/door") + Side(door) + "Closed");
        }
    }

    // Didoz back in his place, both doors shut and the figures still, as every room starts.
    void ExpectRoomAtRest() const {
        // The door and scare animations move, scale and fade Didoz; each value must be back, or
        // the next room would start with him out of place.
        const engine::GameObject& didoz = Part("Didoz");
        EXPECT_NEAR(didoz.GetTransform().LocalPosition().x, 0.0f, 1e-3f);
        EXPECT_NEAR(didoz.GetTransform().LocalPosition().y, -3.3f, 1e-3f);
        EXPECT_NEAR(didoz.GetTransform().LocalScale().x, 1.0f, 1e-3f);
        EXPECT_NEAR(didoz.GetComponent<engine::SpriteRenderer>()->color.a, 1.0f, 1e-3f);
        ExpectDoorsShut();
    }

    // The most visible of the things the idle animations bring into the room.
    float AmbientAlpha() const {
        // Starts from 0, so the result is 0 when everything is invisible. Only direct children are
        // looked at, and each must have a sprite renderer.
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
    // This and the next two point into the scene the harness holds. Load fills them, and they must
    // not be used once the harness is reset.
    engine::GameObject* scene = nullptr;
    GameController* controller = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(GameSceneTest, LoadsWithTheObjectsStatesAndCallbacksTheControllerNeeds) {
    Load();
    EXPECT_EQ(recorder->Count("OnGameSceneLoaded"), 1u);
    ASSERT_NE(controller->CurrentRoomView(), nullptr);
    // The controller must have picked the very view that sits on the manor room, not just some
    // view.
    EXPECT_EQ(controller->CurrentRoomView(), Part("Rooms/ManorRoom").GetComponent<RoomView>());
    EXPECT_TRUE(controller->HUD->ActiveSelf()) << "the controller shows the HUD when it starts";
    EXPECT_EQ(animator->CurrentStateName(0), "Idle");
    // The room's sound players ride on the kept audio object.
    const engine::GameObject& audio = AudioManager::Instance().Object();
    // Exactly one of each: a second copy on the object that outlives the scene would play the
    // room's sounds twice.
    EXPECT_EQ(audio.GetComponents<AudioDidoz>().size(), 1u);
    EXPECT_EQ(audio.GetComponents<AudioRoom>().size(), 1u);

    const auto controllerData = engine::AnimationResources::Controller("Anim/Room/Room");
    ASSERT_NE(controllerData, nullptr);
    // The first layer is the one the other tests read with CurrentStateName(0).
    const auto& base = controllerData->Layers().front();
    for (const char* state :
         {"Idle", "OpenLeftDoor", "OpenRightDoor", "OpenLeftDoorWrong", "OpenRightDoorWrong"}) {
        // FindState gives a negative index for an unknown name, so it is checked before it is used
        // as an index.
        const int index = base.FindState(state);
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
    // Each aspect ratio has its own camera size; one of zero would leave nothing to see on such a
    // screen.
    for (const float size : {camera->x5_4, camera->x4_3, camera->x3_2, camera->x16_10,
                             camera->x16_9, camera->x19p5_9}) {
        EXPECT_GT(size, 0.0f);
    }
}

TEST_F(GameSceneTest, ResourceTableHoldsEveryPictureAndDistinctlyNamedFigures) {
    Load();
    const RoomResources* table = RoomResources::Main();
    ASSERT_NE(table, nullptr);
    // Lower bounds, so figures, decorations and colours can be added without touching the test.
    // The layouts below are exactly five, as the floors count on that number.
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
        // A new set for each list: names must differ among the figures and among the decorations,
        // but one of each may share a name.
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
    // A set ignores repeats, so the walk goes on until a left and a right door have both led on,
    // however many rooms that takes.
    while (walked.size() < 2) {
        const int room = CurrentRoomID();
        // Stops before the floor's last rooms run out, since passing the last one would end the
        // floor instead of opening another room.
        ASSERT_LT(room, 9) << "floor 1 ended before both doors led on";
        const Door door = ValidDoor();
        SCOPED_TRACE(std::string(Side(door)) + " door of room " + std::to_string(room));
        Choose(door);
        // One frame takes the animator into the door state; the full length is stepped after it,
        // so that the state has ended and Idle is back.
        harness->Step();
        EXPECT_EQ(animator->CurrentStateName(0), std::string("Open") + Side(door) + "Door");
        harness->Step(DOOR_FRAMES);
        EXPECT_EQ(CurrentRoomID(), room + 1);
        EXPECT_EQ(animator->CurrentStateName(0), "Idle");
        ExpectRoomAtRest();
        walked.insert(door);
        ++rooms;
    }
    EXPECT_EQ(recorder->Count("OnDoorOpen"), static_cast<std::size_t>(rooms));
    // A walk has one door opening but may have several footsteps, so only a lower bound holds
    // here.
    EXPECT_GE(recorder->Count("OnDidozFootstep"), static_cast<std::size_t>(rooms));
    EXPECT_EQ(recorder->Count("OnCurrentRoomTransitionCompleted"), static_cast<std::size_t>(rooms));
}

// Pictures decoded on the thread that draws; the others were prepared in the background.
class DrawThreadDecodes : public engine::HeadlessImageCodec {
public:
    // Called from the drawing thread and from the background one. The work is done the same way
    // for both, but only calls on the drawing thread are noted, by the address of the encoded
    // bytes, which is how a sprite is found again in Decoded.
    std::optional<engine::Bitmap> Decode(std::span<const std::uint8_t> bytes,
                                         engine::PictureFormat format,
                                         engine::PixelSize size) override {
        if (std::this_thread::get_id() == drawThread) {
            const std::lock_guard lock(mutex);
            decoded.insert(bytes.data());
        }
        return HeadlessImageCodec::Decode(bytes, format, size);
    }
    // Forgets what was noted so far, so that the next count covers only what follows.
    void Clear() {
        const std::lock_guard lock(mutex);
        decoded.clear();
    }
    // Counts different pictures, not calls: one decoded twice since the last Clear counts once.
    std::size_t Count() {
        const std::lock_guard lock(mutex);
        return decoded.size();
    }
    bool Decoded(const engine::Sprite& sprite) {
        const std::lock_guard lock(mutex);
        return decoded.count(sprite.Bytes().data()) > 0;
    }

    // Taken when the object is built, so it must be built on the thread that steps the harness,
    // here the test's own.
    const std::thread::id drawThread = std::this_thread::get_id();
    std::mutex mutex;
    std::set<const std::uint8_t*> decoded;
};

// The room behind the right door is made ready while the player stands in the one before it:
// walking in draws its walls, its figure and its centre piece without rasterising any of them,
// and the walk itself rasterises nothing on the thread that draws.
TEST_F(GameSceneTest, TheNextRoomIsDrawnFromPicturesPreparedBeforeTheDoorOpens) {
    auto counting = std::make_unique<DrawThreadDecodes>();
    // Taken before the pointer is moved away. The host then owns the codec, so the reference holds
    // as long as the host does.
    DrawThreadDecodes& codec = *counting;
    engine::RenderHost host(std::make_unique<engine::HeadlessRenderer>(), std::move(counting),
                            std::make_unique<engine::HeadlessFontBackend>());
    // Without drawing, no picture would be asked for and the counts below would be zero for the
    // wrong reason.
    harness->SetRender(true);
    Load();
    for (int room = 0; room < 3; ++room) {
        SCOPED_TRACE("room " + std::to_string(room + 1));
        // Time for the background thread, one upload a frame.
        for (int i = 0; i < 600 && !host.System().Textures().PreparedAll(); ++i) {
            harness->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(host.System().Textures().PreparedAll());
        // Pictures made during loading and waiting do not count against the walk that starts now.
        codec.Clear();
        Choose(ValidDoor());
        harness->Step(DOOR_FRAMES);
        ASSERT_EQ(CurrentRoomID(), room + 1);
        std::vector<const engine::SpriteRenderer*> shown;
        for (const char* part : {"Floor", "Wall", "Frame"}) {
            shown.push_back(Part(std::string("Rooms/ManorRoom/") + part)
                                .GetComponent<engine::SpriteRenderer>());
        }
        // Both door backs are searched because the figure's side changes from room to room. Three
        // room pictures, one figure and one centre piece make the five expected below.
        for (const char* holder : {"LeftDoorBack", "RightDoorBack", "Decorations"}) {
            for (const auto* r : Part(std::string("Rooms/ManorRoom/") + holder)
                                     .GetComponentsInChildren<engine::SpriteRenderer>()) {
                shown.push_back(r);
            }
        }
        ASSERT_EQ(shown.size(), 5u) << "the walls, the figure and the centre piece";
        for (const engine::SpriteRenderer* r : shown) {
            ASSERT_NE(r, nullptr);
            if (r->sprite) {
                EXPECT_FALSE(codec.Decoded(*r->sprite)) << r->sprite->Name() << " made late";
            }
        }
        // Nor anything else: Didoz's steps were made with the room, the doors swinging
        // narrower are drawn from their wider pictures while the thread makes theirs.
        EXPECT_EQ(codec.Count(), 0u) << "pictures rasterised while walking through the door";
    }
}

// Every frame of a walk through a door, and of the drop back to the floor's first room after a
// scare, at the pace of a patient player and of a fast one: a frame either shows the room
// being left, or lies under the dark, or shows the next room whole (doors shut, Didoz in his
// place); the dark lasts less than 0.3 s.
TEST_F(GameSceneTest, EveryFrameOfARoomChangeShowsAWholeRoomOrTheDark) {
    struct Case {
        const char* pace;
        // A scare leads back to room 0 instead of on to the next room, and takes longer than a
        // walk.
        bool wrongDoor;
        // Counted from the first choice. A second choice cuts short whatever is still running,
        // which is the hardest moment for the dark and the room to stay in step.
        int nextChoiceAt; // the frame of the next choice, 0 for none
    };
    // A scare lasts 120 frames. The walks before them bring the scares to rooms 5 and 3.
    const Case cases[] = {
        {"patient walk", false, 0},
        {"choice as the dark closes", false, 58},
        {"choice half-way through the door", false, 30},
        {"patient after a scare", true, 0},
        {"choice as room 0 comes out of the dark", true, 122},
    };
    Load();
    const auto* fade = Part("Fade").GetComponent<engine::SpriteRenderer>();
    // The plate numbers are drawn over the room like the HUD: they must go dark with it.
    const std::array<const engine::Text*, 2> plates = {
        Part("Rooms/ManorRoom/Plates/Left").GetComponent<engine::Text>(),
        Part("Rooms/ManorRoom/Plates/Right").GetComponent<engine::Text>()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pace);
        // The room at the start of the case; a different number later means the change has
        // happened.
        const int left = CurrentRoomID();
        ASSERT_TRUE(!c.wrongDoor || left != 0) << "a scare in room 0 would not change the room";
        const Door door = ValidDoor();
        Choose(c.wrongDoor ? Other(door) : door);
        int darkFrames = 0; // in a row
        int longestDark = 0;
        bool arrived = false;
        const int length = c.wrongDoor ? SCARE_FRAMES : DOOR_FRAMES;
        // Runs past the end of the last state. A patient walk takes 0 + 70 + 5 = 75 frames; a
        // choice at frame 58 makes it 58 + 70 + 5 = 133, so the second walk is watched to its end
        // as well.
        for (int frame = 1; frame <= c.nextChoiceAt + length + 5; ++frame) {
            if (frame == c.nextChoiceAt) {
                // At the second choice of a walk the level still stands in the room being left, so
                // the door is the next room's. After a scare, at frame 122, the level is already
                // back in room 0 and its own door counts.
                const Room* next =
                    c.wrongDoor ? CurrentLevel().CurrentRoom() : CurrentLevel().NextRoom();
                Choose(next->GetValidDoor());
            }
            harness->Step();
            SCOPED_TRACE("frame " + std::to_string(frame));
            for (const engine::Text* plate : plates) {
                // The plates fade as the exact opposite of the dark: with the dark at 0.3 a number
                // must be at 0.7.
                EXPECT_NEAR(plate->color.a, 1.0f - fade->color.a, 0.02f) << "a number in the dark";
            }
            // Even the faintest dark counts, and one clear frame starts the count over, so
            // longestDark is the longest unbroken stretch.
            darkFrames = fade->color.a > 0.0f ? darkFrames + 1 : 0;
            longestDark = std::max(longestDark, darkFrames);
            if (frame == c.nextChoiceAt) {
                EXPECT_EQ(fade->color.a, 0.0f) << "a choice lifts the dark at once";
            }
            const bool seen = fade->color.a < 0.99f;
            // Without a second choice, each frame that shows the new room must show it at rest.
            // With one, only the frame of that choice can be checked, as its door starts moving
            // right after.
            if (seen && CurrentRoomID() != left &&
                (c.nextChoiceAt == 0 || frame == c.nextChoiceAt)) {
                // the next room, at rest until its own door starts to open
                arrived = true;
                ExpectRoomAtRest();
            }
        }
        EXPECT_TRUE(arrived);
        EXPECT_GT(longestDark, 0) << "the door closes the dark over the room";
        // At 60 frames a second, 18 frames are 0.3 s.
        EXPECT_LT(longestDark, 18) << "under 0.3 s of dark a room";
        EXPECT_EQ(animator->CurrentStateName(0), "Idle");
        EXPECT_EQ(fade->color.a, 0.0f);
        ExpectRoomAtRest();
        // After the patient scare, three rooms are walked so that the last case starts in room 3:
        // a scare in room 0 would leave the room number unchanged.
        if (c.wrongDoor && c.nextChoiceAt == 0) {
            EXPECT_EQ(CurrentRoomID(), 0);
            for (int room = 0; room < 3; ++room) {
                Choose(ValidDoor());
                harness->Step(DOOR_FRAMES);
            }
        }
    }
    EXPECT_EQ(CurrentRoomID(), 1) << "the fast choice after the scare was taken";
}

TEST_F(GameSceneTest, AChoiceMadeWhileADoorOpensCutsItShortForTheNextRoom) {
    Load();
    Choose(ValidDoor());
    // Well inside the door state, so the level has not moved on yet and the next choice interrupts
    // it.
    harness->Step(20);
    ASSERT_EQ(CurrentRoomID(), 0);
    // Read before the choice, while NextRoom still means the room behind the opening door. The
    // second choice is meant for that room.
    const Door next = CurrentLevel().NextRoom()->GetValidDoor();
    Choose(next);
    harness->Step();
    EXPECT_EQ(CurrentRoomID(), 1) << "the cut door state still moves the level on";
    EXPECT_EQ(animator->CurrentStateName(0), std::string("Open") + Side(next) + "Door");
    // The second walk then runs undisturbed and brings the level from room 1 to room 2, so the
    // interrupted door is counted once and not again.
    harness->Step(DOOR_FRAMES);
    EXPECT_EQ(CurrentRoomID(), 2);
    ExpectRoomAtRest();
}

TEST_F(GameSceneTest, EitherWrongDoorShowsItsFigureScaresDidozAndSendsTheFloorBackToRoom0) {
    Load();
    std::size_t scares = 0;
    for (const Door wrong : {Door::Left, Door::Right}) {
        SCOPED_TRACE(std::string(Side(wrong)) + " door");
        // Walks on until the wanted side is the wrong one. After the first scare this starts from
        // room 0 again.
        while (ValidDoor() == wrong) {
            ASSERT_LT(CurrentRoomID(), 9);
            Choose(ValidDoor());
            harness->Step(DOOR_FRAMES);
        }
        const engine::GameObject& back =
            Part(std::string("Rooms/ManorRoom/") + Side(wrong) + "DoorBack");
        // Checked before the choice: the figure is put there when the room is set up, not when the
        // door opens.
        ASSERT_EQ(back.ChildCount(), 1u) << "the figure waits behind the chosen door";
        Choose(wrong);
        harness->Step();
        EXPECT_EQ(animator->CurrentStateName(0), std::string("Open") + Side(wrong) + "DoorWrong");
        harness->Step(SCARE_FRAMES);
        // The expected count goes up with each pass, 1 after the first scare and 2 after the
        // second, so a scare reported twice fails as well.
        EXPECT_EQ(recorder->Count("OnDidozAfraid"), ++scares);
        EXPECT_EQ(CurrentRoomID(), 0);
        // Being back in Idle is not enough; the controller must also have begun to take choices
        // again.
        EXPECT_TRUE(controller->ProcessInputs());
        EXPECT_EQ(animator->CurrentStateName(0), "Idle");
        ExpectRoomAtRest();
    }
    Choose(ValidDoor());
    harness->Step(DOOR_FRAMES);
    EXPECT_EQ(CurrentRoomID(), 1) << "choices are taken again after the scare";
}

TEST_F(GameSceneTest, WideScreenLoadsTheSidePicturesOfEveryLayoutAndShowsThoseOfTheRoom) {
    // Set before Load, since the side pictures are only loaded for a wide screen.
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
    // All five layouts are checked, not only the one on show, as later floors need the others. A
    // list that is too short makes at() throw, which fails the test.
    for (std::size_t layout = 0; layout < 5; ++layout) {
        SCOPED_TRACE(layout);
        EXPECT_NE(table->WallsExtension.at(layout), nullptr);
        EXPECT_NE(table->FloorsExtension.at(layout), nullptr);
        EXPECT_NE(table->FramesExtension.at(layout), nullptr);
        // Library, gallery and attic have a right-hand wall of their own.
        const bool ownRightWall = layout == 1 || layout == 2 || layout == 4;
        EXPECT_EQ(table->WallsExtensionRight.at(layout) != nullptr, ownRightWall);
    }
}

// The wall colour multiplies the wall pictures: anything coloured drawn into them (a brass
// sconce, a gilt frame) would turn the wall's colour, so what must keep its own colour belongs
// in the frame pictures and the walls hold greys only.
TEST_F(GameSceneTest, TheWallPicturesThatTakeTheWallColourAreGreysOnly) {
    // On a wide screen the side walls are loaded too, and they take the wall colour like the
    // middle one.
    engine::Screen::SetSize({2340, 1080});
    Load();
    const RoomResources* table = RoomResources::Main();
    ASSERT_NE(table, nullptr);
    // A copy of the list, so adding the side walls leaves the shared table as it is.
    std::vector<std::shared_ptr<const engine::Sprite>> tinted = table->Walls;
    for (const auto* side : {&table->WallsExtension, &table->WallsExtensionRight}) {
        tinted.insert(tinted.end(), side->begin(), side->end());
    }
    // Six-digit colours, with one group for each of red, green and blue.
    const std::regex hex("#([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})\\b");
    int pictures = 0;
    for (const auto& sprite : tinted) {
        // Layouts without a right-hand wall of their own have an empty entry in that list.
        if (sprite == nullptr) {
            continue;
        }
        // A sprite's name is its path under the resource root without the extension, so the source
        // picture can be read from it.
        std::ifstream file(engine::Resources::Root() / (sprite->Name() + ".svg"));
        ASSERT_TRUE(file) << sprite->Name();
        const std::string svg{std::istreambuf_iterator<char>(file), {}};
        for (std::sregex_iterator m(svg.begin(), svg.end(), hex), end; m != end; ++m) {
            // Turns one group of the match from hexadecimal into a number. "#7A7A7A" gives 122
            // three times and passes; "#C8A24B" gives 200, 162 and 75 and fails.
            const auto channel = [&m](int i) { return std::stoi((*m)[i].str(), nullptr, 16); };
            EXPECT_TRUE(channel(1) == channel(2) && channel(2) == channel(3))
                << sprite->Name() << " draws " << m->str() << " under the wall colour";
        }
        ++pictures;
    }
    // Five walls, five left extensions and three right-hand walls make 13. The count shows that no
    // list was empty and that the check really ran on each picture.
    EXPECT_EQ(pictures, 5 + 5 + 3);
}

TEST_F(GameSceneTest, EachModeKeepsItsOwnPartOfTheHudAndTheHudFollowsTheDoors) {
    struct Case {
        const char* mode;
        // A plain function pointer is enough because the lambdas capture nothing. It runs after
        // SetUp, whose campaign profile it replaces or, for the campaign itself, keeps.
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
        // Each mode gets a fresh profile and harness, as a mode set for one case would carry over
        // to the next. The test framework has already run SetUp once, so the case begins by
        // undoing it.
        TearDown();
        SetUp();
        c.setUp();
        Load();
        harness->Step();
        // The parts of the other modes must be absent from the HUD's tree, which is why the search
        // result itself is compared with null.
        EXPECT_EQ(harness->Find("HUD")->FindChild("ProgressBar") != nullptr, c.progressBar);
        EXPECT_EQ(harness->Find("HUD")->FindChild("Score") != nullptr, c.score);
        EXPECT_EQ(harness->Find("HUD")->FindChild("Timer") != nullptr, c.timer);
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
            // One room of the floor's ten has been passed.
            EXPECT_NEAR(marker->Value(), 1.0f / 10.0f, 1e-4f);
        }
        if (c.score) {
            const auto* current =
                harness->Find("HUD")->FindChild("Score/Current")->GetComponent<engine::Text>();
            // The score counts rooms passed, so one door gives 1.
            EXPECT_EQ(current->text, "1");
        }
    }
}

// The score signs carry their labels in the player's language.
TEST_F(GameSceneTest, TheScoreLabelsFollowTheLanguage) {
    auto& progression = GameProgression::Instance();
    progression.SetInfiniteMode(true);
    progression.SetCurrentGameInfo(
        GameInfo(11, GameProgression::GetInfiniteModeRoomsConfig(), 1, 0, 1));
    // The language belongs to a shared object that outlives the test, so it is put back at the end
    // for the tests that follow.
    const Language before = Loc::Instance().GetLanguage();
    // Set before Load, so the labels are first written in French and no change of language while
    // playing is needed.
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
    // About 1.78, 1.33 and 2.17 wide to one high: the usual desktop shape, a squarer screen that
    // squeezes the bar, and a wide one.
    const engine::PixelSize sizes[] = {{1920, 1080}, {1024, 768}, {2340, 1080}};
    for (const auto size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        TearDown();
        SetUp();
        // After SetUp and before Load, so the HUD is laid out for this size from its first frame.
        engine::Screen::SetSize(size);
        Load();
        harness->Step();
        for (const char* path :
             {"ProgressBar", "ProgressBar/Didoz/Area/Handle", "ProgressBar/Goal", "PauseButton"}) {
            const engine::GameObject* part = harness->Find("HUD")->FindChild(path);
            if (part == nullptr) {
                continue;
            }
            // The rectangle is in screen pixels after layout, so anchors and stretching are
            // already counted in; comparing it with the screen size needs no conversion.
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
        // Half a pixel allows for rounding when the layout is scaled to the screen.
        EXPECT_NEAR(marker->w, marker->h, 0.5f) << "the marker's picture is square";
    }
}

// The bar shows the furthest room reached and the current run in two tones, the run over the
// reach; Didoz's marker is drawn over the goal icon and, at the end of the floor, stops at the
// goal's door (x 22 of its 96 wide picture) instead of sliding under it.
TEST_F(GameSceneTest, TheProgressBarShowsReachAndRunApartAndTheMarkerStaysInSight) {
    // Replaces the info from SetUp with a profile that has got past floor 1 but is playing it
    // again, so reach and run differ from the start.
    GameProgression::Instance().SetCurrentGameInfo(
        GameInfo(7, GameProgression::GetStandardRoomsConfig(), 3, 4, 1));
    Load();
    harness->Step();
    engine::GameObject& bar = *harness->Find("HUD")->FindChild("ProgressBar");
    const auto* reach = bar.FindChild("Fill")->GetComponent<engine::Image>();
    const auto* run = bar.FindChild("Current")->GetComponent<engine::Image>();
    ASSERT_NE(reach->sprite, nullptr);
    ASSERT_NE(run->sprite, nullptr);
    EXPECT_NE(reach->sprite->Name(), run->sprite->Name()) << "two tones";
    // Later siblings are drawn over earlier ones, so a higher index means in front: the run over
    // the reach here, the marker over the goal below.
    EXPECT_GT(bar.FindChild("Current")->SiblingIndex(), bar.FindChild("Fill")->SiblingIndex());
    EXPECT_GT(bar.FindChild("Didoz")->SiblingIndex(), bar.FindChild("Goal")->SiblingIndex());
    EXPECT_FLOAT_EQ(reach->FillAmount(), 1.0f) << "floor 1 is done: the whole floor was reached";
    EXPECT_FLOAT_EQ(run->FillAmount(), 0.0f);
    Choose(ValidDoor());
    harness->Step(DOOR_FRAMES);
    // One of ten rooms; the reach stays as it was, and only the run grows.
    EXPECT_FLOAT_EQ(run->FillAmount(), 0.1f);

    auto* marker = bar.FindChild("Didoz")->GetComponent<engine::Slider>();
    // Puts the marker at the end directly instead of walking the whole floor. The frame after it
    // lets the layout move the handle.
    marker->SetValue(1.0f);
    harness->Step();
    const auto handle =
        bar.FindChild("Didoz/Area/Handle")->GetComponent<engine::RectTransform>()->ScreenRect();
    const auto goal = bar.FindChild("Goal")->GetComponent<engine::RectTransform>()->ScreenRect();
    ASSERT_TRUE(handle && goal);
    // The limit scales with the goal's size on screen: a goal 96 px wide at x 100 puts it at 100 +
    // 22 = 122, plus half a pixel for rounding.
    EXPECT_LE(handle->x + handle->w, goal->x + goal->w * 22.0f / 96.0f + 0.5f)
        << "the marker at the end of the floor meets the goal's door";
    EXPECT_GT(handle->x + handle->w, goal->x) << "and reaches the goal";
}

// Didoz stands in front of the centre piece; its foot (py 546 of its 560 canvas) must stay
// above the top of his hair (some 40 px under the top of his 360 canvas), so he hides the
// plinth and never the piece. World placement is the same at every aspect.
TEST_F(GameSceneTest, TheCentrePieceStandsWhollyAboveDidozsHead) {
    // Canvas pixels count down from the top, world heights count up from the middle, 100 px to a
    // unit. The foot lies (546 - 280) / 100 = 2.66 below the decoration's position; the hair lies
    // (180 - 40) / 100 = 1.4 above Didoz's, so with him at -3.3 it is at -1.9.
    Load();
    const float foot =
        Part("Rooms/ManorRoom/Decorations").GetTransform().Position().y - (546.0f - 280.0f) / 100;
    const float hair = Part("Didoz").GetTransform().Position().y + (180.0f - 40.0f) / 100;
    EXPECT_GT(foot, hair);
    // The heights above come from the holder, so this makes sure that a piece really stands there.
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
        // Started directly, which skips the long wait and the draw that would otherwise choose the
        // state.
        animator->Play(state, 0);
        harness->Step();
        ASSERT_EQ(animator->CurrentStateName(0), state);
        float shown = 0.0f;
        int frames = 0;
        // Each frame of the animation is looked at, since a door that moves for a moment and
        // returns would not show at the end.
        while (animator->CurrentStateName(0) == state) {
            ASSERT_LT(++frames, 4 * 60) << "an idle animation lasts about two seconds";
            ExpectDoorsShut();
            // Keeps the highest value over the whole animation, as things fade in and out and no
            // single frame is sure to show them.
            shown = std::max(shown, AmbientAlpha());
            harness->Step();
        }
        // At least 1.5 s at 60 frames a second; with the limit in the loop this keeps the length
        // between 1.5 and 4 s.
        EXPECT_GE(frames, 90);
        EXPECT_EQ(animator->CurrentStateName(0), "Idle");
        if (std::string(state) != "IdleCreak") {
            EXPECT_GT(shown, 0.5f) << "something crosses the room";
        }
        // One frame of Idle runs before the room is compared, so that Idle has set its own values
        // again.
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
    int round = 0;
    // The weights add up to 2 + 2 + 1 + 1 + 1 + 1 = 8, the number of animations in one full round.
    for (const auto& entry : IDLE_ANIMATIONS) {
        round += entry.second;
    }
    // Gives the name of the idle animation that is running, or an empty string while the room
    // waits in Idle or passes through RandomEventAnim, which is not one of the animations to
    // count.
    const auto playing = [this] {
        const std::string state = animator->CurrentStateName(0);
        return state != "Idle" && state != "RandomEventAnim" ? state : std::string();
    };
    // Exactly one round is played. A deck deals each card once before it starts over, so the
    // counts must match the weights exactly and not just roughly.
    for (int idle = 0; idle < round; ++idle) {
        SCOPED_TRACE(idle);
        // Nothing may start during 19 s; the animation must then come within the next 2 s, which
        // brackets the twenty seconds. The wait starts over after each animation, so each pass can
        // use the same numbers.
        harness->Step(19 * 60);
        EXPECT_EQ(animator->CurrentStateName(0), "Idle");
        ASSERT_TRUE(harness->StepUntil([&] { return !playing().empty(); }, 2 * 60));
        ++dealt[playing()];
        // No choice is taken while an idle animation plays, so a door cannot open in the middle of
        // it.
        EXPECT_FALSE(Inputs::Enabled);
        ASSERT_TRUE(harness->StepUntil([] { return Inputs::Enabled; }, 5 * 60))
            << "the idle animation must give the doors back at its end";
        harness->Step();
        EXPECT_EQ(animator->CurrentStateName(0), "Idle");
        ExpectRoomAtRest();
    }
    for (const auto& [state, weight] : IDLE_ANIMATIONS) {
        // A state that was never dealt is absent from the map and reads as 0, which fails against
        // its weight.
        EXPECT_EQ(dealt[state], weight) << state;
    }
    EXPECT_EQ(recorder->Count("OnDoorOpen"), 0u);

    // After eight rounds of switching input off and on, a choice must still lead to the next room.
    Choose(ValidDoor());
    harness->Step(DOOR_FRAMES);
    EXPECT_EQ(CurrentRoomID(), 1);
}

} // namespace
} // namespace doorsworth
