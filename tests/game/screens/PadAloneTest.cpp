/*
 * Walks from the main menu into a panel and back out with gamepad input only, checking the
 * selected widget, the texts on screen and the stored language. Each test first moves the focus
 * with PadDownTo, then presses A to enter the panel and B to leave it. Focus carries over from one
 * press to the next, so the order of the presses matters.
 */
#include "ui/RoadFixture.h"

#include "core/Prefs.h"
#include "loc/Loc.h"
#include "screens/DesktopOptions.h"
#include "ui/UIItem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Gamepad.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace doorsworth {
namespace {

using engine::GamepadButton;

// Screens of the shipped main menu worked by a gamepad alone: the d-pad, the stick, A and B.
class PadAloneTest : public testing::RoadFixture {
protected:
    static std::string CurrentName() {
        engine::GameObject* menu = Menus::Instance().CurrentMenu();
        return menu != nullptr ? menu->Name() : std::string("(none)");
    }
    // Gives the object that holds the selected item, so it can be compared by address with what
    // Canvas finds; null when nothing is selected.
    static const engine::GameObject* Selected() {
        const UIItem* item = UIItem::SelectedItem();
        return item != nullptr ? &item->Object() : nullptr;
    }
    void Pad(GamepadButton button) {
        Script().PressPad(button);
        harness->Step(2);
    }
    // Down the d-pad until the widget at `path` is selected.
    void PadDownTo(const std::string& path) {
        const engine::GameObject* target = Canvas(path);
        ASSERT_NE(target, nullptr) << path;
        // Selection is checked before each press, so a widget that already has the focus takes no
        // press at all. The limit of 16 ends the search when the path cannot be reached.
        for (int i = 0; i < 16 && Selected() != target; ++i) {
            Pad(GamepadButton::DpadDown);
        }
        ASSERT_EQ(Selected(), target) << "never reached " << path;
    }
};

TEST_F(PadAloneTest, TheAchievementsPagesTurnByTheDpadAndTheStickAndBLeaves) {
    BootToMainMenu();
    PadDownTo("MainMenuPanel/ButtonAchievements");
    Pad(GamepadButton::A);
    ASSERT_EQ(CurrentName(), "AchievementsPanel");
    const std::string step = "AchievementsPanel/Panel/Pages/Step";
    EXPECT_EQ(TextOf(step), "[1/4]");
    EXPECT_EQ(Selected(), Canvas("AchievementsPanel/Panel/Pages")) << "the pages row comes first";
    // Past the last page the d-pad stops; the stick turns back one page per push.
    for (int i = 0; i < 4; ++i) {
        // From [1/4], three presses reach [4/4] and the fourth must change nothing; a row that
        // wrapped round would show [1/4].
        Pad(GamepadButton::DpadRight);
    }
    EXPECT_EQ(TextOf(step), "[4/4]");
    // The stick goes fully left for a single push, so the page drops by one, from 4 to 3, even
    // though the harness steps on for several frames.
    Script().StickAxis(engine::GamepadAxis::LeftX, -1.0f, 2);
    harness->Step(4);
    EXPECT_EQ(TextOf(step), "[3/4]");
    Pad(GamepadButton::B);
    EXPECT_EQ(CurrentName(), "MainMenuPanel");
    EXPECT_TRUE(Canvas("MainMenuPanel")->ActiveSelf());
}

TEST_F(PadAloneTest, TheLanguageRowTurnsByTheDpadAndStaysAfterBackingOut) {
    BootToMainMenu();
    PadDownTo("MainMenuPanel/ButtonOptions");
    Pad(GamepadButton::A);
    ASSERT_EQ(CurrentName(), "OptionsPanel");
    const std::string choice = "OptionsPanel/Panel/Desktop/LanguageRow/Choice";
    PadDownTo(choice);
    // System, then English, then French; back to English.
    Pad(GamepadButton::DpadRight);
    Pad(GamepadButton::DpadRight);
    // The choice is stored as soon as the row turns, while the panel is still open.
    EXPECT_EQ(Prefs::Instance().GetString(DesktopOptions::KEY_FORCE_LANGUAGE, ""), "French");
    EXPECT_EQ(TextOf(choice + "/Text"), "Français");
    // The title must already match the text Loc gives for the new language, without the panel
    // being reopened.
    EXPECT_EQ(TextOf("OptionsPanel/Panel/Title"), Loc::Instance().Get("OptionsTitle"));
    Pad(GamepadButton::DpadLeft);
    EXPECT_EQ(Prefs::Instance().GetString(DesktopOptions::KEY_FORCE_LANGUAGE, ""), "English");
    EXPECT_EQ(Selected(), Canvas(choice)) << "turning the row keeps the focus on it";
    Pad(GamepadButton::B);
    EXPECT_EQ(CurrentName(), "MainMenuPanel");
    // Read once more after B, because leaving the panel must not undo the choice.
    EXPECT_EQ(Prefs::Instance().GetString(DesktopOptions::KEY_FORCE_LANGUAGE, ""), "English");
}

} // namespace
} // namespace doorsworth
