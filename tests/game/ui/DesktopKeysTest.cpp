/*
 * Plays scripted key presses into the shipped game and checks what comes out: menu events counted
 * by a recorder, rooms passed in a level, the quit request and the value left in the store. Each
 * script is only queued when written, so the harness has to step until it is done before anything
 * is checked. The menu test stays in the main menu, while the quit test goes on into a room scene
 * and ends by closing the scenes.
 */
#include "ui/RoadFixture.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "model/Game.h"
#include "model/GameProgression.h"
#include "model/Level.h"
#include "model/Room.h"
#include "support/EventRecorder.h"
#include "ui/Menus.h"

#include "engine/app/Engine.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"

#include <gtest/gtest.h>

#include <string>

namespace doorsworth {
namespace {

using engine::InputEvent;
using engine::Key;

// The desktop's keys on the shipped game: the letters and the keypad as the arrows, Ctrl+Q.
class DesktopKeysTest : public testing::RoadFixture {};

TEST_F(DesktopKeysTest, TheLettersAndTheKeypadMoveTheMenusLikeTheArrows) {
    BootToMainMenu();
    const struct {
        Key key;
        const char* event;
    } cases[] = {{Key::S, "OnMenuDown"},        {Key::W, "OnMenuUp"},
                 {Key::A, "OnMenuLeft"},        {Key::D, "OnMenuRight"},
                 {Key::Keypad2, "OnMenuDown"},  {Key::Keypad8, "OnMenuUp"},
                 {Key::Keypad4, "OnMenuLeft"},  {Key::Keypad6, "OnMenuRight"},
                 {Key::DownArrow, "OnMenuDown"}};
    for (const auto& c : cases) {
        // A new recorder for each key starts its counts at zero, so one key's events can't satisfy
        // the next case.
        testing::EventRecorder recorder;
        Script().Press(c.key).Wait(30);
        harness->StepUntil([] { return Script().Done(); });
        EXPECT_EQ(recorder.Count(c.event), 1u) << engine::KeyName(c.key);
        // The sum over all four directions catches a key that also fires a second one.
        EXPECT_EQ(recorder.Count("OnMenuDown") + recorder.Count("OnMenuUp") +
                      recorder.Count("OnMenuLeft") + recorder.Count("OnMenuRight"),
                  1u)
            << engine::KeyName(c.key);
    }

    // A held letter repeats as a held arrow does: at once, then after each 0.3 s.
    testing::EventRecorder held;
    Script().Hold(Key::S, 60).Release(Key::S).Wait(2);
    harness->StepUntil([] { return Script().Done(); });
    // One event at once plus repeats at 0.3, 0.6 and 0.9 s makes four.
    EXPECT_EQ(held.Count("OnMenuDown"), 4u);

    // With Ctrl held a letter is a shortcut, not a direction.
    testing::EventRecorder shortcut;
    // A bare key-down leaves Ctrl held while S is pressed, until the release below.
    Script().Event(InputEvent::KeyDownEvent(Key::LeftControl)).Press(Key::S).Wait(2);
    Script().Release(Key::LeftControl).Wait(2);
    harness->StepUntil([] { return Script().Done(); });
    EXPECT_EQ(shortcut.Count("OnMenuDown"), 0u);
}

TEST_F(DesktopKeysTest, CtrlQQuitsAndTheRoomSceneSavesItsProgressOnTheWayOut) {
    BootToMainMenu();
    GameProgression::Instance().SetCurrentGameInfo(
        GameInfo(7, GameProgression::GetStandardRoomsConfig(), 1, 0, 1));
    Menus::GotoScene(Constants::SceneGame);
    ASSERT_TRUE(StepUntilAlone(Constants::SceneGame)) << Active();
    harness->Step(120);
    for (int room = 0; room < 2; ++room) {
        const Level& level = *Game::CurrentGame()->CurrentLevel();
        // The valid door differs by room, so it is looked up on each pass: room 0 leads to ID 1,
        // then room 1 to ID 2.
        Script().Press(level.CurrentRoom()->GetValidDoor() == Door::Left ? Key::A : Key::D);
        ASSERT_TRUE(harness->StepUntil([&] { return level.CurrentRoom()->ID() == room + 1; }));
        harness->Step(30);
    }
    ASSERT_EQ(Game::CurrentGame()->CurrentLevel()->MaxRoomReached(), 2) << "A and D chose doors";

    Script().Press(Key::Q).Wait(2); // Q alone is nothing
    harness->StepUntil([] { return Script().Done(); });
    EXPECT_FALSE(engine::Engine::QuitRequested());
    Script().Event(InputEvent::KeyDownEvent(Key::RightControl)).Press(Key::Q).Wait(1);
    harness->StepUntil([] { return Script().Done(); });
    EXPECT_TRUE(engine::Engine::QuitRequested());

    // What the program does once its loop has stopped: the scenes close.
    engine::SceneManager::Reset();
    // The default of -1 tells a value that was never saved from a stored 0.
    EXPECT_EQ(Store().GetInt("profile_1_maxroomreached", -1), 2);
}

} // namespace
} // namespace doorsworth
