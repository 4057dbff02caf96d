#include "ui/RoadFixture.h"

#include "core/Constants.h"
#include "model/GameProgression.h"
#include "ui/FocusFrame.h"
#include "ui/UIItem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Key.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace doorsworth {
namespace {

using engine::Key;

// The focus frame of the shipped game follows the keys' selection over every kind of widget,
// sits round it on the screen, and hides where no menu is open.
class FocusFrameTest : public testing::RoadFixture {
protected:
    static FocusFrame* Frame() {
        engine::GameObject* object = engine::GameObject::Find("FocusFrame");
        return object != nullptr ? object->GetComponent<FocusFrame>() : nullptr;
    }
    static bool Shown() {
        const FocusFrame* frame = Frame();
        const auto* canvas =
            frame != nullptr ? frame->Object().GetComponent<engine::Canvas>() : nullptr;
        return canvas != nullptr && canvas->Enabled();
    }
    // The frame's corners enclose the selected widget, a little way out, on the screen.
    static void ExpectRoundSelected() {
        const FocusFrame* frame = Frame();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(Shown());
        const UIItem* item = UIItem::SelectedItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(frame->Framed(), item);
        const auto target = item->Object().GetComponent<engine::RectTransform>()->ScreenRect();
        const auto around = frame->frame->ScreenRect();
        ASSERT_TRUE(target && around);
        EXPECT_LT(around->x, target->x);
        EXPECT_LT(around->y, target->y);
        EXPECT_GT(around->x + around->w, target->x + target->w);
        EXPECT_GT(around->y + around->h, target->y + target->h);
        EXPECT_LT(around->w - target->w, 60.0f) << "close round it, not the whole panel";
    }
    void Down() {
        Script().Press(Key::DownArrow);
        harness->Step(3);
    }
};

TEST_F(FocusFrameTest, TheFrameFollowsTheKeysOverButtonsSlidersTogglesAndArrowRows) {
    BootToMainMenu();
    harness->Step();
    ExpectRoundSelected();
    engine::GameObject* options = engine::GameObject::Find("Canvas")->FindChild("OptionsPanel");
    options->SetActive(true);
    harness->Step(3);
    // A slider, a slider, a toggle (the boss's arrows are hidden here), and on to the language
    // row of two arrows.
    for (const char* expected : {"Slider", "Slider", "Toggle", "Toggle", "Toggle", "Choice"}) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(UIItem::SelectedItem()->Object().Name(), expected);
        ExpectRoundSelected();
        Down();
    }
    Script().Press(Key::Escape);
    harness->Step(3);
    ExpectRoundSelected(); // back on the main menu's first button
}

TEST_F(FocusFrameTest, NoMenuNoFrameAndThePausePanelBringsItBack) {
    BootToMainMenu();
    GameProgression::Instance().LoadProgression(1);
    GameProgression::Instance().CurrentGameInfo().ForceLevel(1);
    Menus::GotoScene(Constants::SceneGame);
    ASSERT_TRUE(StepUntilAlone(Constants::SceneGame)) << Active();
    harness->Step(3);
    EXPECT_FALSE(Shown()) << "a room with no menu open";
    EXPECT_EQ(Frame()->Framed(), nullptr);
    Script().Press(Key::Escape);
    harness->Step(3);
    ExpectRoundSelected();
}

} // namespace
} // namespace doorsworth
