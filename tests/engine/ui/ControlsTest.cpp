/*
 * Drives buttons, toggles, sliders and scrollbars with simulated mouse and finger input and checks
 * their values, looks and notifications. The fixture's helpers place elements by rectangle, feed
 * events and run frames. A value can change from code or from the pointer; both ways end within
 * the same limits, and listeners hear of it only when the value really differs. The order of
 * events matters, since hover, press, selection and drag build on what came before.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

using ControlsTest = UiFixture;

} // namespace

TEST_F(ControlsTest, ButtonClicksOnlyWhenPressedAndReleasedOnItWhileInteractable) {
    GameObject& o = Element("Play", {100, 100, 200, 80});
    auto& button = o.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    Click(150, 140);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events_->CurrentSelectedGameObject(), &o); // a press selects

    Press(150, 140);
    // A click needs press and release on the same object, so the count stays at 1.
    Release(900, 900); // dragged off before letting go
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Click(150, 140);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.CurrentLook(), Selectable::Look::Disabled);
    // Code may still run the handlers of a button that is not interactable.
    button.onClick.Invoke();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, LooksFollowHoverPressAndSelection) {
    GameObject& o = Element("Option", {100, 100, 200, 80});
    auto& button = o.AddComponent<Button>();
    button.highlightedColor = {1, 0, 0, 1};
    button.pressedColor = {0, 1, 0, 1};
    button.selectedColor = {0, 0, 1, 1};
    Image& image = *o.GetComponent<Image>();

    MoveTo(150, 140);
    EXPECT_EQ(button.CurrentLook(), Selectable::Look::Highlighted);
    EXPECT_EQ(image.LookTint(), (Color{1, 0, 0, 1}));
    Press(150, 140);
    EXPECT_EQ(image.LookTint(), (Color{0, 1, 0, 1}));
    Release(150, 140);
    EXPECT_EQ(button.CurrentLook(), Selectable::Look::Selected);
    // A released button stays selected, so the normal look needs both: the pointer away and the
    // selection cleared.
    MoveTo(1000, 1000);
    events_->SetSelectedGameObject(nullptr);
    Frame();
    EXPECT_EQ(button.CurrentLook(), Selectable::Look::Normal);
    EXPECT_EQ(image.DrawnColor(), Color::White());
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndNotifiesEveryChange) {
    GameObject& o = Element("Vibration", {100, 100, 80, 80});
    GameObject& check = Element("Check", {0, 0, 80, 80}, &o);
    auto& toggle = o.AddComponent<Toggle>();
    // A new toggle is on, so the first click turns it off and hides this graphic.
    toggle.graphic = check.GetComponent<Image>();
    std::vector<bool> seen;
    toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

    Click(120, 120);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(check.GetComponent<Image>()->Enabled());
    toggle.SetIsOn(true);
    toggle.SetIsOn(true); // no change, no notice
    toggle.SetIsOnWithoutNotify(false);
    // Only two calls gave a notice: the click and the first SetIsOn(true).
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(ControlsTest, FingersTapAndDragLikeTheMouseEachOnItsOwn) {
    GameObject& o = Element("Vibration", {100, 100, 80, 80});
    auto& toggle = o.AddComponent<Toggle>();
    GameObject& s = Element("Sfx", {100, 500, 1000, 40});
    auto& slider = s.AddComponent<Slider>();
    using T = InputEvent::Type;
    // Press and release arrive in separate frames; the number 3 ties them to one finger.
    Frame({InputEvent::Finger(T::TouchDown, 3, {120, 120})});
    Frame({InputEvent::Finger(T::TouchUp, 3, {120, 120})});
    EXPECT_FALSE(toggle.IsOn());
    // A second finger drags the slider while the first rests elsewhere.
    Frame({InputEvent::Finger(T::TouchDown, 1, {1500, 900}),
           InputEvent::Finger(T::TouchDown, 2, {200, 520})});
    // The track runs from x 100 to 1100, so x 200 gives (200 - 100) / 1000 = 0.1, and the move to
    // 600 gives 0.5.
    EXPECT_NEAR(slider.Value(), 0.1f, 1e-4f);
    Frame({InputEvent::Finger(T::TouchMove, 2, {600, 520})});
    EXPECT_NEAR(slider.Value(), 0.5f, 1e-4f);
    Frame({InputEvent::Finger(T::TouchUp, 2, {600, 520}),
           InputEvent::Finger(T::TouchUp, 1, {1500, 900})});
    Frame();
    EXPECT_FALSE(toggle.IsOn()); // lifting the fingers elsewhere flips nothing
}

TEST_F(ControlsTest, SliderClampsValuesFromCodeAndPointerAndNotifiesChanges) {
    GameObject& o = Element("Music", {100, 500, 1000, 40});
    GameObject& area = Element("Area", {0, 0, 1000, 40}, &o);
    GameObject& fill = Element("Fill", {0, 0, 0, 0}, &area);
    GameObject& handle = Element("Handle", {0, 0, 20, 0}, &area);
    // With the pivot at its centre the 20 wide handle straddles the point of the value: at the far
    // end, x 1100, its left edge is at 1090.
    handle.GetComponent<RectTransform>()->layout.pivot = {0.5f, 0.5f};
    auto& slider = o.AddComponent<Slider>();
    slider.fillRect = fill.GetComponent<RectTransform>();
    slider.handleRect = handle.GetComponent<RectTransform>();
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    slider.SetValue(0.95f);
    // The sum of 1.05 is cut to 1, which still differs from 0.95 and so gives a notice.
    slider.SetValue(0.95f + 0.1f);
    slider.SetValue(1.2f); // already at the end: no notice
    EXPECT_EQ(slider.Value(), 1.0f);
    // Not a number falls back to the lower end instead of being stored.
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.Value(), 0.0f);
    EXPECT_EQ(seen, (std::vector<float>{0.95f, 1.0f, 0.0f}));

    Press(350, 520); // a quarter along
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-4f);
    EXPECT_NEAR(fill.GetComponent<RectTransform>()->ScreenRect()->w, 250.0f, 0.01f);
    Frame({InputEvent::Mouse(InputEvent::Type::MouseMove, {1500, 520})}); // dragged past the end
    EXPECT_EQ(slider.Value(), 1.0f);
    EXPECT_NEAR(handle.GetComponent<RectTransform>()->ScreenRect()->x, 1090.0f, 0.01f);
    Release(1500, 520);

    slider.wholeNumbers = true;
    // The end is raised first; with the old end of 1, the 3.4 below would be cut to 1 instead of
    // snapping to 3.
    slider.SetMaxValue(10.0f);
    slider.SetValue(3.4f);
    EXPECT_EQ(slider.Value(), 3.0f);
    slider.SetMaxValue(2.0f); // a smaller range pulls the value in
    EXPECT_EQ(slider.Value(), 2.0f);
}

TEST_F(ControlsTest, SliderFillAndPointerFollowItsDirection) {
    struct Case {
        Slider::Direction direction;
        RectF fill;        // a quarter full, in a 400 x 400 slider at (100, 100)
        Vector2 quarterAt; // where a press sets a quarter
    };
    // Screen y grows downwards, so bottom to top fills from y 400 to 500, and a press at y 400
    // reads (500 - 400) / 400 = 0.25. Right to left mirrors x in the same way.
    const Case cases[] = {
        {Slider::Direction::LeftToRight, {100, 100, 100, 400}, {200, 300}},
        {Slider::Direction::RightToLeft, {400, 100, 100, 400}, {400, 300}},
        {Slider::Direction::BottomToTop, {100, 400, 400, 100}, {300, 400}},
        {Slider::Direction::TopToBottom, {100, 100, 400, 100}, {300, 200}},
    };
    GameObject& o = Element("Slider", {100, 100, 400, 400});
    GameObject& fill = Element("Fill", {0, 0, 0, 0}, &o);
    fill.GetComponent<Image>()->raycastTarget = false;
    auto& slider = o.AddComponent<Slider>();
    slider.fillRect = fill.GetComponent<RectTransform>();
    for (const Case& c : cases) {
        slider.direction = c.direction;
        slider.SetValue(0.25f);
        // From the second case on the slider already stands at about a quarter. Passing through 0
        // makes the next call a real change under the new direction.
        slider.SetValue(0.0f);
        slider.SetValue(0.25f);
        const RectF r = *fill.GetComponent<RectTransform>()->ScreenRect();
        EXPECT_NEAR(r.x, c.fill.x, 0.01f);
        EXPECT_NEAR(r.y, c.fill.y, 0.01f);
        EXPECT_NEAR(r.w, c.fill.w, 0.01f);
        EXPECT_NEAR(r.h, c.fill.h, 0.01f);
        // Starting full means that the click itself has to bring the value to a quarter.
        slider.SetValue(1.0f);
        Click(c.quarterAt.x, c.quarterAt.y);
        EXPECT_NEAR(slider.Value(), 0.25f, 1e-4f);
    }
}

TEST_F(ControlsTest, VerticalScrollbarRunsBottomToTopAndReachesItsEnds) {
    GameObject& o = Element("Bar", {1800, 100, 40, 800});
    GameObject& handle = Element("Handle", {0, 0, 0, 0}, &o);
    auto& bar = o.AddComponent<Scrollbar>();
    bar.handleRect = handle.GetComponent<RectTransform>();
    // A quarter of the 800 long track gives a handle of 200, which leaves 600 to travel. Value 1
    // puts its top at y 100, value 0 at 700.
    bar.SetSize(0.25f);
    std::vector<float> seen;
    bar.onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    bar.SetValue(0.95f + 0.1f);
    EXPECT_EQ(bar.Value(), 1.0f);
    const RectF top = *handle.GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(top.y, 100.0f, 0.01f);
    EXPECT_NEAR(top.h, 200.0f, 0.01f);

    Click(1820, 880); // the bottom of the track: the handle's centre goes there, as far as it can
    // Centring on 880 would put the handle's top at 780, past its limit of 700, so the value ends
    // at exactly 0.
    EXPECT_EQ(bar.Value(), 0.0f);
    EXPECT_NEAR(handle.GetComponent<RectTransform>()->ScreenRect()->y, 700.0f, 0.01f);
    Press(1820, 800); // takes the handle at its centre...
    EXPECT_EQ(bar.Value(), 0.0f);
    Frame({InputEvent::Mouse(InputEvent::Type::MouseMove, {1820, 500})}); // ...up 300 of 600
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-4f);
    Release(1820, 500);

    bar.numberOfSteps = 3;
    // Three steps allow 0, 0.5 and 1, and 0.3 is nearest to 0.5.
    bar.SetValue(0.3f);
    EXPECT_EQ(bar.Value(), 0.5f);
    // The first notice carries the limited 1, not the 1.05 that was asked for.
    EXPECT_EQ(seen.front(), 1.0f);
}

TEST_F(ControlsTest, PointerEnterAndExitReachTheHitObjectAndItsAncestors) {
    // Records the enter and exit calls of its object in a shared list. The log pointer starts null
    // and the handlers use it unchecked, so it has to be set before the first pointer move.
    struct Watcher : Component, PointerHandler {
        std::vector<std::string>* log = nullptr;
        void OnPointerEnter(const PointerEvent&) override {
            log->push_back("enter " + Object().Name());
        }
        void OnPointerExit(const PointerEvent&) override {
            log->push_back("exit " + Object().Name());
        }
    };
    std::vector<std::string> log;
    GameObject& panel = Element("Panel", {0, 0, 1000, 1000});
    GameObject& item = Element("Item", {100, 100, 100, 100}, &panel);
    panel.AddComponent<Watcher>().log = &log;
    item.AddComponent<Watcher>().log = &log;

    MoveTo(150, 150);
    // Going from the item to a free part of its parent leaves only the item; the panel is still
    // entered and gets no second enter.
    MoveTo(500, 500);
    MoveTo(1500, 500);
    EXPECT_EQ(log,
              (std::vector<std::string>{"enter Panel", "enter Item", "exit Item", "exit Panel"}));
    log.clear();
    EventSystem::SendPointerEnter(item); // what a keyboard-driven menu does
    // Sent directly, the event reaches the item alone and not its ancestors.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Item"}));
}

TEST_F(ControlsTest, PointerOverUiFollowsRaycastTargetsMasksAndFingers) {
    GameObject& button = Element("Button", {0, 0, 200, 200});
    GameObject& label = Element("Label", {300, 0, 200, 200});
    label.GetComponent<Image>()->raycastTarget = false;
    MoveTo(100, 100);
    EXPECT_TRUE(events_->IsPointerOverGameObject());
    // The label lies here, but with raycastTarget off it does not count as being under the
    // pointer.
    MoveTo(400, 100);
    EXPECT_FALSE(events_->IsPointerOverGameObject());
    button.SetActive(false);
    MoveTo(100, 100);
    EXPECT_FALSE(events_->IsPointerOverGameObject());
    button.SetActive(true);

    Frame({InputEvent::Finger(InputEvent::Type::TouchDown, 7, {50, 50})});
    // Given a finger's number, the question is about that finger and not about the mouse, which
    // still rests at 100, 100.
    EXPECT_TRUE(events_->IsPointerOverGameObject(7));
    EXPECT_FALSE(events_->IsPointerOverGameObject(3)); // no such finger
    Frame({InputEvent::Finger(InputEvent::Type::TouchUp, 7, {50, 50})});
}

TEST_F(ControlsTest, SelectionReadsAsNoneOnceTheObjectIsDestroyed) {
    GameObject& o = Element("Gone", {0, 0, 10, 10});
    auto& button = o.AddComponent<Button>();
    button.Select();
    EXPECT_TRUE(button.IsSelected());
    GameObject::Destroy(o);
    // Only the event system is asked after this frame; o and button may no longer refer to live
    // objects.
    Frame();
    EXPECT_EQ(events_->CurrentSelectedGameObject(), nullptr);
}

} // namespace engine
