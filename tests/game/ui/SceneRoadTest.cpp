#include "ui/RoadFixture.h"

#include "boss/Boss.h"
#include "boss/BossFightController.h"
#include "core/Constants.h"
#include "core/Door.h"
#include "input/Inputs.h"
#include "model/Game.h"
#include "model/GameProgression.h"
#include "model/Level.h"
#include "model/Room.h"
#include "ui/GenericPromptPanel.h"
#include "ui/LoadingScreen.h"
#include "ui/RegisterMenuOnEnable.h"
#include "ui/UIItem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Key.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace doorsworth {
namespace {

using engine::Key;

class SceneRoadTest : public testing::RoadFixture {
protected:
    // One device alone: the keyboard (arrows, Enter) or a gamepad (d-pad, A).
    enum class Device { Keyboard, Gamepad };
    void Confirm(Device device) {
        if (device == Device::Keyboard) {
            Script().Press(Key::Return);
        } else {
            Script().PressPad(engine::GamepadButton::A);
        }
    }
    void ChooseDoor(Device device, bool left) {
        if (device == Device::Keyboard) {
            Script().Press(left ? Key::LeftArrow : Key::RightArrow);
        } else {
            Script().PressPad(left ? engine::GamepadButton::DpadLeft
                                   : engine::GamepadButton::DpadRight);
        }
    }
    // The new player's road by one device: Play on the main menu, the five instruction pages
    // of the tutorial, the tutorial boss's three explanations skipped and its fight, up to the
    // first room of floor 1.
    void NewPlayerRoad(Device device) {
        BootToMainMenu();
        Confirm(device); // Play: no profile yet, so the intro and then the tutorial
        ASSERT_TRUE(StepUntilAlone(Constants::SceneTutorial)) << Active();
        harness->Step(3);
        for (int page = 1; page <= 5; ++page) { // four times Next, then Play
            ASSERT_TRUE(Alone(Constants::SceneTutorial)) << "page " << page;
            Confirm(device);
            harness->Step(4);
        }
        ASSERT_TRUE(harness->StepUntil(
            [] { return Active() == Constants::SceneBossFight && !LoadingScreen::InProgress(); },
            900))
            << Active();
        // The explanations over the intro: each one skipped by the device.
        for (int explanation = 1; explanation <= 3; ++explanation) {
            ASSERT_TRUE(harness->StepUntil(
                [] {
                    engine::GameObject* next = engine::GameObject::Find("Next");
                    return next != nullptr && next->ActiveInHierarchy();
                },
                60 * 5))
                << "explanation " << explanation;
            harness->Step(3);
            Confirm(device);
            harness->Step(3);
        }
        // The fight begins at once, long before the intro would have ended by itself.
        ASSERT_TRUE(harness->StepUntil([] { return Inputs::Enabled; }, 30));
        auto* controller = harness->Find("Scene")->GetComponent<BossFightController>();
        ASSERT_NE(controller, nullptr);
        harness->Step();
        for (Step step : controller->Boss()->Sequence()) {
            ChooseDoor(device, step == Step::Left);
            harness->Step(6);
        }
        ASSERT_TRUE(StepUntilAlone(Constants::SceneGame, 60 * 30)) << Active();
        harness->Step(2);
        EXPECT_EQ(Game::CurrentGame()->CurrentLevel()->ID(), 1);
        EXPECT_EQ(Game::CurrentGame()->CurrentLevel()->CurrentRoom()->ID(), 0);
        EXPECT_EQ(Road(), (std::vector<std::string>{
                              "Boot", "TransitionScreen", "MainMenu", "TransitionScreen",
                              "Tutorial", "TransitionScreen", "Boss", "TransitionMap", "Game"}));
        // The first door by the same device.
        Level* level = Game::CurrentGame()->CurrentLevel();
        ChooseDoor(device, level->CurrentRoom()->GetValidDoor() == Door::Left);
        EXPECT_TRUE(harness->StepUntil([&] { return level->CurrentRoom()->ID() == 1; }, 240));
    }

    static bool IsBossScene(const std::string& name) {
        return name.rfind("BossFight_", 0) == 0 || name.rfind("Tutorial_", 0) == 0;
    }
    // The scene road without the bosses' own scenes, which "Boss" loads added to itself.
    std::vector<std::string> Road() const {
        std::vector<std::string> main;
        for (const std::string& name : road) {
            if (!IsBossScene(name)) {
                main.push_back(name);
            }
        }
        return main;
    }

    // Walks the current floor through the right doors, one key press at a time.
    void PlayFloor() {
        while (Alone(Constants::SceneGame)) {
            Level* level = Game::CurrentGame()->CurrentLevel();
            const Room* room = level->CurrentRoom();
            const int id = room->ID();
            Script().Press(room->GetValidDoor() == Door::Left ? Key::LeftArrow : Key::RightArrow);
            // On to the next room, or off to the boss after the last one.
            ASSERT_TRUE(harness->StepUntil(
                [&] {
                    return !Alone(Constants::SceneGame) || LoadingScreen::InProgress() ||
                           level->CurrentRoom()->ID() != id;
                },
                240))
                << "room " << id;
            if (LoadingScreen::InProgress()) {
                return;
            }
            harness->Step(2);
        }
    }

    // What a player does with a panel that waits for them: Enter on its selected button (the
    // tutorial's pages, the tutorial boss's explanations).
    void AnswerWaitingPanels() { Script().Press(Key::Return); }

    // Waits out the intro, then takes the hidden steps with the arrow keys.
    void FightBoss() {
        auto* controller = harness->Find("Scene")->GetComponent<BossFightController>();
        ASSERT_NE(controller, nullptr);
        for (int wait = 0; wait < 60 && !Inputs::Enabled; ++wait) {
            harness->StepUntil([] { return Inputs::Enabled; }, 40);
            if (!Inputs::Enabled && wait >= 4) {
                AnswerWaitingPanels();
            }
        }
        ASSERT_TRUE(Inputs::Enabled) << "the boss's intro never ended";
        harness->Step();
        for (Step step : controller->Boss()->Sequence()) {
            Script().Press(step == Step::Left ? Key::LeftArrow : Key::RightArrow);
            harness->Step(6);
        }
        ASSERT_TRUE(harness->StepUntil([] { return LoadingScreen::InProgress(); }, 60 * 30));
    }
};

TEST_F(SceneRoadTest, SplashLeadsThroughTheLoadingScreenToTheMainMenu) {
    BootToMainMenu();
    EXPECT_EQ(road, (std::vector<std::string>{"Boot", "TransitionScreen", "MainMenu"}));
    ASSERT_NE(Menus::Instance().CurrentMenu(), nullptr);
    EXPECT_EQ(Menus::Instance().CurrentMenu()->Name(), "MainMenuPanel");
}

TEST_F(SceneRoadTest, PlayOnAFreshProfileStartsTheCampaignWithTheTutorial) {
    BootToMainMenu();
    Script().Press(Key::Return);
    ASSERT_TRUE(StepUntilAlone(Constants::SceneTutorial, 900)) << Active();
    EXPECT_EQ(road.back(), Constants::SceneTutorial);
    EXPECT_EQ(road[road.size() - 2], Constants::SceneTransition);
    // The new game has a profile to be saved under.
    EXPECT_NE(GameProgression::Instance().CurrentProfileIndex(), GameProgression::NO_PROFILE_ID);
    EXPECT_FALSE(LoadingScreen::InProgress());
}

// The whole road from a fresh data folder, by scripted input alone: the splash, the main menu,
// Play, the tutorial and its boss, the five floors each with its boss, the finale with its
// prompt, the super level it opens, and back to the main menu from there.
TEST_F(SceneRoadTest, TheWholeRoadFromTheSplashToTheFinaleAndBackToTheMainMenu) {
    BootToMainMenu();
    Script().Press(Key::Return);
    int bosses = 0;
    bool finale = false;
    for (int guard = 0; guard < 400 && !finale; ++guard) {
        ASSERT_TRUE(harness->StepUntil(
            [] {
                return engine::SceneManager::SceneCount() <= 2 && !LoadingScreen::InProgress() &&
                       engine::SceneManager::GetSceneByName(Constants::SceneTransition) ==
                           nullptr &&
                       engine::SceneManager::GetSceneByName(Constants::SceneTransitionMap) ==
                           nullptr;
            },
            60 * 10))
            << Active();
        const std::string scene = Active();
        if (scene == Constants::SceneGame) {
            harness->Step(2);
            PlayFloor();
        } else if (scene == Constants::SceneBossFight) {
            harness->Step(2);
            FightBoss();
            ++bosses;
        } else if (scene == Constants::SceneTutorial) {
            AnswerWaitingPanels();
            harness->Step(30);
        } else if (scene == Constants::SceneFinale) {
            finale = true;
        } else if (scene == Constants::SceneMainMenu) {
            harness->Step(10); // the new game's intro plays
        } else {
            FAIL() << "an unexpected scene on the road: " << scene;
        }
        if (HasFatalFailure()) {
            return;
        }
    }
    ASSERT_TRUE(finale) << Active();
    EXPECT_EQ(bosses, Constants::NB_LEVELS + 1); // the tutorial boss and the five floors' ones
    EXPECT_EQ(GameProgression::Instance().CurrentGameInfo().CurrentLevelId,
              Constants::SUPER_LEVEL_ID);

    // The credits roll, then the super level is offered; Enter takes it.
    ASSERT_TRUE(harness->StepUntil(
        [] {
            engine::GameObject* menu = Menus::Instance().CurrentMenu();
            return menu != nullptr && menu->Name() == "PromptModalPanel";
        },
        60 * 30));
    harness->Step(2);
    Script().Press(Key::Return);
    harness->Step();
    ASSERT_TRUE(StepUntilAlone(Constants::SceneGame)) << Active();
    EXPECT_EQ(Game::CurrentGame()->CurrentLevel()->ID(), Constants::SUPER_LEVEL_ID);
    // The pause menu leads back to the main menu.
    harness->Step(5);
    Script().Press(Key::Escape).Wait(2).Press(Key::DownArrow).Wait(2).Press(Key::Return);
    harness->Step(8);
    ASSERT_TRUE(StepUntilAlone(Constants::SceneMainMenu)) << Active();

    // Every change went through a loading display: the map for each campaign floor, the plain
    // screen for everything else.
    const std::vector<std::string> seen = Road();
    std::vector<std::string> expected{"Boot", "TransitionScreen", "MainMenu"};
    std::size_t at = 3;
    if (seen.size() > at + 1 && seen[at + 1] == Constants::SceneTutorial) {
        expected.insert(expected.end(),
                        {"TransitionScreen", "Tutorial", "TransitionScreen", "Boss"});
    }
    for (int floor = 1; floor <= Constants::NB_LEVELS; ++floor) {
        expected.insert(expected.end(), {"TransitionMap", "Game", "TransitionScreen", "Boss"});
    }
    expected.insert(expected.end(), {"TransitionScreen", "Finale", "TransitionMap", "Game",
                                     "TransitionScreen", "MainMenu"});
    EXPECT_EQ(seen, expected);
}

// Neither test touches the mouse: every press is of the one device.
TEST_F(SceneRoadTest, ANewPlayerReachesTheFirstFloorByTheKeyboardAlone) {
    NewPlayerRoad(Device::Keyboard);
}

TEST_F(SceneRoadTest, ANewPlayerReachesTheFirstFloorByAGamepadAlone) {
    NewPlayerRoad(Device::Gamepad);
}

// Every panel of the main menu, as its button opens it over the root panel: its first widget
// has the focus, and Escape, Backspace, the pad's B and its Back button each lead back.
TEST_F(SceneRoadTest, EveryMainMenuPanelHasTheFocusAndAWayBackByKeysAndPad) {
    BootToMainMenu();
    std::vector<engine::GameObject*> panels;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->RootObjects()) {
        for (auto* panel : root->GetComponentsInChildren<RegisterMenuOnEnable>(true)) {
            if (panel->Object().Name() != Menus::MAIN_MENU_PANEL) {
                panels.push_back(&panel->Object());
            }
        }
    }
    ASSERT_GE(panels.size(), 6u);
    const auto backs = {
        std::function<void()>([] { Script().Press(Key::Escape); }),
        std::function<void()>([] { Script().Press(Key::Backspace); }),
        std::function<void()>([] { Script().PressPad(engine::GamepadButton::B); }),
        std::function<void()>([] { Script().PressPad(engine::GamepadButton::Back); })};
    for (engine::GameObject* panel : panels) {
        int way = 0;
        for (const auto& back : backs) {
            SCOPED_TRACE(panel->Name() + ", way back " + std::to_string(way++));
            panel->SetActive(true);
            harness->Step(3);
            Menus& menus = Menus::Instance();
            ASSERT_EQ(menus.CurrentMenu(), panel);
            ASSERT_FALSE(menus.Items().empty());
            EXPECT_EQ(UIItem::SelectedItem(), menus.Items().front().Get());
            back();
            harness->Step(3);
            EXPECT_FALSE(panel->ActiveSelf());
            ASSERT_NE(menus.CurrentMenu(), nullptr);
            EXPECT_EQ(menus.CurrentMenu()->Name(), Menus::MAIN_MENU_PANEL);
        }
    }
}

// The tutorial's pages step back by Escape, the pad's B and Backspace, and from the first page
// lead back to the main menu; its back button does the same by mouse. The tutorial boss's
// explanations keep their place: the back key opens the pause panel over them, and B resumes.
TEST_F(SceneRoadTest, TheTutorialsPagesAndExplanationsHaveAWayBack) {
    BootToMainMenu();
    Script().Press(Key::Return);
    ASSERT_TRUE(StepUntilAlone(Constants::SceneTutorial)) << Active();
    harness->Step(3);
    engine::GameObject* instructions = engine::GameObject::Find("Instructions");
    ASSERT_NE(instructions, nullptr);
    auto counter = [] {
        return engine::GameObject::Find("Counter")->GetComponent<engine::Text>()->text;
    };
    for (int i = 0; i < 2; ++i) {
        Script().Press(Key::Return);
        harness->Step(3);
    }
    EXPECT_EQ(counter(), "[ 3 / 5 ]");
    Script().Press(Key::Escape);
    harness->Step(3);
    EXPECT_EQ(counter(), "[ 2 / 5 ]");
    Script().PressPad(engine::GamepadButton::B);
    harness->Step(3);
    EXPECT_EQ(counter(), "[ 1 / 5 ]");
    EXPECT_TRUE(instructions->ActiveSelf()) << "the pages stay up";
    EXPECT_EQ(Menus::Instance().CurrentMenu(), instructions);
    // The mouse: the back button, from the first page.
    const auto back = engine::GameObject::Find("Instructions")
                          ->FindChild("Back")
                          ->GetComponent<engine::RectTransform>()
                          ->ScreenRect();
    ASSERT_TRUE(back.has_value());
    Script().Click({back->x + back->w / 2, back->y + back->h / 2});
    ASSERT_TRUE(StepUntilAlone(Constants::SceneMainMenu)) << Active();
    harness->Step(3);
    // The main menu's back key works again after the tutorial (whose intro turned it off).
    engine::GameObject::Find("Canvas")->FindChild("OptionsPanel")->SetActive(true);
    harness->Step(3);
    Script().Press(Key::Escape);
    harness->Step(3);
    ASSERT_NE(Menus::Instance().CurrentMenu(), nullptr);
    EXPECT_EQ(Menus::Instance().CurrentMenu()->Name(), Menus::MAIN_MENU_PANEL);

    // Again into the tutorial, through its pages and into the boss's explanations.
    Script().Press(Key::Return);
    ASSERT_TRUE(StepUntilAlone(Constants::SceneTutorial)) << Active();
    harness->Step(3);
    for (int page = 1; page <= 5; ++page) {
        Script().Press(Key::Return);
        harness->Step(4);
    }
    ASSERT_TRUE(harness->StepUntil(
        [] {
            engine::GameObject* next = engine::GameObject::Find("Next");
            return Active() == Constants::SceneBossFight && !LoadingScreen::InProgress() &&
                   next != nullptr && next->ActiveInHierarchy();
        },
        60 * 8));
    harness->Step(3);
    engine::GameObject* explanation = Menus::Instance().CurrentMenu();
    ASSERT_NE(explanation, nullptr);
    Script().Press(Key::Escape);
    harness->Step(3);
    ASSERT_NE(Menus::Instance().CurrentMenu(), nullptr);
    EXPECT_EQ(Menus::Instance().CurrentMenu()->Name(), "PauseMenu");
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(explanation->ActiveSelf()) << "the explanation waits under the pause";
    Script().PressPad(engine::GamepadButton::B);
    harness->Step(3);
    EXPECT_EQ(Menus::Instance().CurrentMenu(), explanation);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "backing out of the pause resumes";
}

} // namespace
} // namespace doorsworth
