/*
 * Builds one panel of widgets and calls the navigator's direction and confirm handlers on it
 * directly, without key presses. Clicks and value changes take effect within the call, but a move
 * of the selection needs one more frame, so the tests step the harness before they read the
 * selected name. Listeners on the buttons write into the fixture's counters and text, which show
 * what was pressed and how often. The expected indices depend on the order in which SetUp creates
 * the widgets.
 */
#include "input/KeepFocus.h"
#include "model/StoreFixture.h"
#include "ui/HorizontalSlider.h"
#include "ui/Menus.h"
#include "ui/RegisterMenuOnEnable.h"
#include "ui/SingleButton.h"
#include "ui/ToggleButton.h"
#include "ui/TwoSidedButton.h"
#include "ui/UIItem.h"
#include "ui/VerticalScrollbar.h"

#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace doorsworth {
namespace {

// One panel of every kind of widget, in the order the navigator lists them:
// Play (0), Hidden (inactive from the start, so not listed), Toggle (1), Slider (2),
// Scrollbar (3), Pair (4, two sub-buttons), Last (5).
class WidgetsTest : public testing::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // Made before any scene object, and destroyed in TearDown before the base fixture is taken
        // down.
        harness = std::make_unique<engine::Harness>();
        KeepFocus::SetActive(true);
        engine::Scene& scene = engine::SceneManager::CreateScene("Widgets");
        engine::GameObject::Create("EventSystem", scene).AddComponent<engine::EventSystem>();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas", scene);
        canvas.AddComponent<engine::Canvas>();
        panel = &engine::GameObject::Create("Panel", &canvas);
        // The panel stays inactive while it is filled, so that the component which registers it as
        // a menu is enabled only when all the widgets exist. Activated earlier, it could be listed
        // without them.
        panel->SetActive(false);
        panel->AddComponent<RegisterMenuOnEnable>();
        play = &AddButton("Play");
        AddButton("Hidden").Object().SetActive(false);
        engine::GameObject& toggleObject = engine::GameObject::Create("Toggle", panel);
        toggle = &toggleObject.AddComponent<engine::Toggle>();
        toggleObject.AddComponent<ToggleButton>();
        engine::GameObject& sliderObject = engine::GameObject::Create("Slider", panel);
        slider = &sliderObject.AddComponent<engine::Slider>();
        sliderObject.AddComponent<HorizontalSlider>();
        engine::GameObject& barObject = engine::GameObject::Create("Scrollbar", panel);
        scrollbar = &barObject.AddComponent<engine::Scrollbar>();
        barObject.AddComponent<VerticalScrollbar>();
        engine::GameObject& pair = engine::GameObject::Create("Pair", panel);
        for (const char* side : {"Left", "Right"}) {
            auto& button = engine::GameObject::Create(side, &pair).AddComponent<engine::Button>();
            // The listener copies this pointer to a fixture member. Capturing the loop's own
            // variable by reference would leave it dangling after the pass.
            int* count = std::string(side) == "Left" ? &leftPresses : &rightPresses;
            button.onClick.AddListener([count] { ++*count; });
        }
        // Added after both sub-buttons, so they are there for it to find.
        pair.AddComponent<TwoSidedButton>();
        last = &AddButton("Last");
        panel->SetActive(true);
        // The first widget is selected a frame after the panel opens, so a test starts with Play
        // already selected.
        harness->Step(2);
    }
    void TearDown() override {
        harness.reset();
        StoreFixture::TearDown();
    }

    // Needs `panel` to be set. The listener copies the name, because the parameter ends with this
    // call, and adds it with a semicolon, so two clicks on Play read "Play;Play;" and the order of
    // clicks is kept.
    SingleButton& AddButton(const std::string& name) {
        engine::GameObject& object = engine::GameObject::Create(name, panel);
        auto& button = object.AddComponent<engine::Button>();
        button.onClick.AddListener([this, name] { clicked += name + ";"; });
        return object.AddComponent<SingleButton>();
    }
    static Menus& Nav() { return Menus::Instance(); }
    static std::string Selected() {
        UIItem* item = UIItem::SelectedItem();
        // A fixed text for no selection lets a failed comparison print something readable instead
        // of following a null pointer.
        return item != nullptr ? item->Object().Name() : std::string("(none)");
    }
    // Moves to the widget at `index` of the list through the navigator.
    void SelectIndex(int index) {
        // The index is not checked, so it must be 0 to 5 for this panel. The step after it
        // completes the move.
        Nav().SelectItem(*Nav().Items()[static_cast<std::size_t>(index)].Get());
        harness->Step();
    }

    std::unique_ptr<engine::Harness> harness;
    // These plain pointers own nothing; they point at objects of the scene built in SetUp.
    engine::GameObject* panel = nullptr;
    SingleButton* play = nullptr;
    SingleButton* last = nullptr;
    engine::Toggle* toggle = nullptr;
    engine::Slider* slider = nullptr;
    engine::Scrollbar* scrollbar = nullptr;
    int leftPresses = 0;
    int rightPresses = 0;
    std::string clicked;
};

TEST_F(WidgetsTest, APanelListsItsActiveWidgetsAndSelectsTheFirstOneFrameLater) {
    EXPECT_EQ(Nav().CurrentMenu(), panel);
    // Seven widgets were created, but Hidden was inactive when the panel opened.
    EXPECT_EQ(Nav().Items().size(), 6u);
    EXPECT_EQ(Selected(), "Play");
    EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedGameObject(), &play->Object());

    Nav().OnMenuDown();
    // The highlight is at once, the selection a frame later.
    EXPECT_TRUE(toggle->IsHighlighted());
    EXPECT_EQ(Selected(), "Play");
    harness->Step();
    EXPECT_EQ(Selected(), "Toggle");
    EXPECT_EQ(Nav().SelectedIndex(), 1);
    EXPECT_FALSE(play->button->IsHighlighted());
}

TEST_F(WidgetsTest, SelectionWrapsAroundAndSkipsWidgetsThatWentInactive) {
    // From Last (5), Down wraps to Play (0), and Up from there wraps back to Last.
    SelectIndex(5);
    Nav().OnMenuDown();
    harness->Step();
    EXPECT_EQ(Selected(), "Play");
    Nav().OnMenuUp();
    harness->Step();
    EXPECT_EQ(Selected(), "Last");
    // The pair and the scrollbar go: Up from the last lands on the slider.
    panel->FindChild("Pair")->SetActive(false);
    panel->FindChild("Scrollbar")->SetActive(false);
    Nav().OnMenuUp();
    harness->Step();
    EXPECT_EQ(Selected(), "Slider");
    // Input for a selected widget that went inactive is dropped.
    panel->FindChild("Slider")->SetActive(false);
    Nav().OnMenuUp();
    harness->Step();
    // The index stays at 2. Had the press been taken, Up would have gone on to the toggle at 1.
    EXPECT_EQ(Nav().SelectedIndex(), 2);
}

TEST_F(WidgetsTest, ButtonsClickOnConfirmAndMoveWithAllFourDirections) {
    Nav().OnPressSelectedButton();
    EXPECT_EQ(clicked, "Play;");
    // Confirm still reaches the click listener of a button that is not interactable, so the text
    // grows by a second "Play;".
    play->button->SetInteractable(false);
    Nav().OnPressSelectedButton();
    EXPECT_EQ(clicked, "Play;Play;");
    // For a plain button Right acts as Down and Left as Up: 0 goes to 1, and later 0 wraps to 5.
    Nav().OnMenuRight();
    harness->Step();
    EXPECT_EQ(Selected(), "Toggle");
    SelectIndex(0);
    Nav().OnMenuLeft();
    harness->Step();
    EXPECT_EQ(Selected(), "Last");
}

TEST_F(WidgetsTest, ATogglesSidesDoNothingAndConfirmFlipsIt) {
    SelectIndex(1);
    bool heard = false;
    toggle->onValueChanged.AddListener([&heard](bool) { heard = true; });
    // Remembered rather than assumed, so the test holds whichever state a new toggle starts in.
    const bool before = toggle->IsOn();
    Nav().OnMenuLeft();
    Nav().OnMenuRight();
    harness->Step();
    EXPECT_EQ(Selected(), "Toggle");
    EXPECT_EQ(toggle->IsOn(), before);
    Nav().OnPressSelectedButton();
    EXPECT_NE(toggle->IsOn(), before);
    EXPECT_TRUE(heard);
}

TEST_F(WidgetsTest, ASliderStepsByATenthAndStopsAtItsEndsWithoutMoving) {
    SelectIndex(2);
    // Outside the slider's range, so a listener that was never called cannot pass for one that
    // heard 1.
    float heard = -1.0f;
    slider->onValueChanged.AddListener([&heard](float v) { heard = v; });
    // A tenth more would be 1.05, so this press shows the value being held at 1. Setting the start
    // silently keeps `heard` at -1 until then.
    slider->SetValueWithoutNotify(0.95f);
    Nav().OnMenuRight();
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_FLOAT_EQ(heard, 1.0f);
    // A further press at the end changes neither the value nor the selection, unlike on the
    // scrollbar.
    Nav().OnMenuRight();
    harness->Step();
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(Selected(), "Slider");
    Nav().OnMenuLeft();
    EXPECT_NEAR(slider->Value(), 0.9f, 1e-5f);
}

TEST_F(WidgetsTest, AScrollbarLeavesOnThePressThatReachesAnEnd) {
    struct Case {
        float start;
        bool up;
        float value;
        const char* selected;
    };
    // The first two cases would pass an end (0.95 + 0.1 and 0.05 - 0.1), so the value is held at 1
    // or 0 and the same press moves the selection. Up at the top goes to the pair at index 4, Down
    // at the bottom to the slider at 2. From 0.5 the value only moves by a tenth and the scrollbar
    // stays selected.
    for (const Case& c :
         {Case{0.95f, true, 1.0f, "Pair"}, Case{0.05f, false, 0.0f, "Slider"},
          Case{0.5f, true, 0.6f, "Scrollbar"}, Case{0.5f, false, 0.4f, "Scrollbar"}}) {
        // Selected anew on every pass, since the first two cases leave the scrollbar.
        SelectIndex(3);
        scrollbar->SetValueWithoutNotify(c.start);
        c.up ? Nav().OnMenuUp() : Nav().OnMenuDown();
        harness->Step();
        EXPECT_NEAR(scrollbar->Value(), c.value, 1e-5f) << c.start;
        EXPECT_EQ(Selected(), c.selected) << c.start;
    }
    // Sideways does nothing.
    SelectIndex(3);
    Nav().OnMenuLeft();
    Nav().OnMenuRight();
    harness->Step();
    EXPECT_EQ(Selected(), "Scrollbar");
}

TEST_F(WidgetsTest, ATwoSidedButtonPressesASideWithoutMovingAndIgnoresConfirm) {
    SelectIndex(4);
    // The event system holds the left sub-button while the navigator's item is the pair itself, so
    // the two selections differ here.
    EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedGameObject()->Name(), "Left");
    Nav().OnMenuLeft();
    Nav().OnMenuRight();
    Nav().OnMenuRight();
    Nav().OnPressSelectedButton();
    harness->Step();
    // One Left and two Right presses give 1 and 2. If confirm had pressed a side as well, one of
    // the counts would be higher.
    EXPECT_EQ(leftPresses, 1);
    EXPECT_EQ(rightPresses, 2);
    EXPECT_EQ(Selected(), "Pair");
}

TEST_F(WidgetsTest, APointerPressFollowsIntoTheNavigator) {
    // The toolkit selects what a click lands on; the navigator's index follows.
    engine::EventSystem::Current()->SetSelectedGameObject(&last->Object());
    // Read without a step in between: the index follows within the call.
    EXPECT_EQ(Nav().SelectedIndex(), 5);
    EXPECT_EQ(Selected(), "Last");
    // Down wraps from 5 to 0, which shows that the navigator moves on from the new index and not
    // from Play, where it was before.
    Nav().OnMenuDown();
    harness->Step();
    EXPECT_EQ(Selected(), "Play");
}

} // namespace
} // namespace doorsworth
