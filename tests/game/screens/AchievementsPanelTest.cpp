/*
 * These tests drive the achievements panel of the running main menu with scripted keys and wheel
 * events, then read back the texts, icons and active flags of its objects. The first seeds the
 * social service and the save before booting, so that rows in different states appear together,
 * and pages through to the end. The second needs no menu: it checks the text tables and sprites by
 * achievement name. The third covers wheel paging, with and without a prompt on top. Each input is
 * followed by harness steps before anything is read.
 */
#include "ui/RoadFixture.h"

#include "core/Prefs.h"
#include "loc/Language.h"
#include "loc/Loc.h"
#include "screens/AchievementsMenu.h"
#include "services/AchievementsManager.h"
#include "ui/AchievementsScreen.h"
#include "ui/UIItem.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/social/LocalSocialService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace doorsworth {
namespace {

using engine::Key;

// The achievements panel of the shipped main menu over the local social service.
class AchievementsPanelTest : public testing::RoadFixture {
protected:
    // Gives "(none)" when the icon object, its image or its sprite is absent, so a comparison
    // fails with a readable value instead of following a null pointer.
    static std::string IconOf(int entry) {
        engine::GameObject* icon =
            Canvas("AchievementsPanel/Panel/Entries/Entry" + std::to_string(entry) + "/Icon");
        auto* image = icon != nullptr ? icon->GetComponent<engine::Image>() : nullptr;
        return image != nullptr && image->sprite ? image->sprite->Name() : std::string("(none)");
    }
    // The entry is the row on the page being shown, counted from 0, so the same number means
    // another achievement after a page turn.
    static std::string Entry(int entry, const char* child) {
        return TextOf("AchievementsPanel/Panel/Entries/Entry" + std::to_string(entry) + "/" +
                      child);
    }
    static std::string CurrentName() {
        engine::GameObject* menu = Menus::Instance().CurrentMenu();
        return menu != nullptr ? menu->Name() : std::string("(none)");
    }
};

TEST_F(AchievementsPanelTest, RowsShowTheServiceAndTheSaveAndKeysTurnThePages) {
    // Unlocked on a known noon, half done, and completed in the save only.
    auto social = std::make_unique<engine::LocalSocialService>(folder);
    social->SetClock([] { return std::int64_t{1699963200}; }); // 14 November 2023, 12:00 UTC
    // Reported after the clock is set, so the date expected in row 0 does not depend on the day
    // the test runs.
    social->ReportAchievementProgress("BeatFloor01", 100.0, nullptr);
    social->ReportAchievementProgress("TheMonstersUnderTheBed", 37.5, nullptr);
    // The service is moved away here and the local pointer is left empty, so all reports have to
    // come before this line.
    engine::SocialService::SetInstance(std::move(social));
    // The service is told nothing of this one, which is why row 2 is expected to read as unlocked
    // without a date.
    Prefs::Instance().SetBool("Achievement_BeatFloor03", true);

    BootToMainMenu();
    ASSERT_TRUE(AchievementsScreen::Open());
    harness->Step(3);
    ASSERT_EQ(CurrentName(), "AchievementsPanel");
    const Loc& loc = Loc::Instance();
    EXPECT_EQ(TextOf("AchievementsPanel/Panel/Pages/Step"), "[1/4]");
    EXPECT_EQ(Entry(0, "Name"), loc.Get("AchievementTitleBeatFloor01"));
    EXPECT_EQ(Entry(0, "Description"), loc.Get("AchievementTextBeatFloor01"));
    EXPECT_EQ(Entry(0, "Status"), "Unlocked on 2023-11-14");
    EXPECT_EQ(IconOf(0), "Art/Menu/Achievements/BeatFloor01");
    // Floor 2 was neither reported nor saved, so it stands for the untouched state.
    EXPECT_EQ(Entry(1, "Status"), loc.Get("AchievementLocked"));
    EXPECT_EQ(IconOf(1), "Art/Menu/Achievements/BeatFloor02_locked");
    EXPECT_EQ(Entry(2, "Status"), loc.Get("AchievementUnlocked"));
    EXPECT_EQ(IconOf(2), "Art/Menu/Achievements/BeatFloor03");
    // Opening the screen brings the achievements' rules to life.
    EXPECT_EQ(AchievementsManager::Instance().NewDoorCount(), 0);

    // Right turns the page from the page row, and stops at the last one (22 = 3 x 6 + 4).
    for (int i = 0; i < 5; ++i) {
        // Three presses go from page 1 to page 4; the other two would expose a wrap back to the
        // start.
        Script().Press(Key::RightArrow);
        harness->Step(2);
    }
    EXPECT_EQ(TextOf("AchievementsPanel/Panel/Pages/Step"), "[4/4]");
    EXPECT_EQ(Entry(3, "Name"), loc.Get("AchievementTitleFasterThanLight"));
    // The last page fills rows 0 to 3 only, so the fifth row has to be hidden.
    EXPECT_FALSE(Canvas("AchievementsPanel/Panel/Entries/Entry4")->ActiveSelf());
    Script().Press(Key::LeftArrow);
    harness->Step(2);
    EXPECT_EQ(TextOf("AchievementsPanel/Panel/Pages/Step"), "[3/4]");
    // The reported 37.5 is expected as 37: the fraction is dropped, not rounded up. The bar
    // belongs to a part-done row, and the row above it has none.
    EXPECT_EQ(Entry(3, "Status"), "37% done");
    EXPECT_TRUE(Canvas("AchievementsPanel/Panel/Entries/Entry3/Bar")->ActiveSelf());
    EXPECT_FALSE(Canvas("AchievementsPanel/Panel/Entries/Entry2/Bar")->ActiveSelf());

    Script().Press(Key::Escape);
    harness->Step(3);
    EXPECT_EQ(CurrentName(), "MainMenuPanel");
}

TEST_F(AchievementsPanelTest, EveryAchievementHasItsTextsAndBothMedallionsInEveryLanguage) {
    for (Language language : {Language::English, Language::French, Language::German,
                              Language::Italian, Language::Spanish, Language::ChineseSimplified}) {
        Loc::Instance().SetLanguage(language);
        // Ids start at 1, so the count itself is the last valid id.
        for (int id = 1; id <= AchievementsMenu::ACHIEVEMENT_COUNT; ++id) {
            const std::string name = AchievementName(static_cast<AchievementId>(id));
            // An empty name would reduce the keys below to their bare prefixes, so the test stops
            // here.
            ASSERT_FALSE(name.empty()) << id;
            for (const char* prefix : {"AchievementTitle", "AchievementText"}) {
                EXPECT_TRUE(Loc::Instance().Table().Contains(prefix + name))
                    << prefix << name << " in " << LanguageName(language);
            }
        }
    }
    // The sprite paths carry no language, so one pass outside the language loop is enough.
    for (int id = 1; id <= AchievementsMenu::ACHIEVEMENT_COUNT; ++id) {
        const std::string name = AchievementName(static_cast<AchievementId>(id));
        for (const char* suffix : {"", "_locked"}) {
            EXPECT_NE(engine::Resources::Load<engine::Sprite>(AchievementsMenu::ICON_FOLDER + name +
                                                              suffix),
                      nullptr)
                << name << suffix;
        }
    }
}

// The mouse wheel pages the achievements without moving the keys' selection; a prompt over the
// panel takes the wheel from it.
TEST_F(AchievementsPanelTest, TheWheelTurnsThePagesUnlessAPromptIsOver) {
    BootToMainMenu();
    ASSERT_TRUE(AchievementsScreen::Open());
    harness->Step(3);
    const std::string step = "AchievementsPanel/Panel/Pages/Step";
    const UIItem* selected = UIItem::SelectedItem();
    // A negative wheel step goes to the next page, a positive one to the page before.
    Script().Event(engine::InputEvent::Wheel(-1.0f));
    harness->Step(2);
    EXPECT_EQ(TextOf(step), "[2/4]");
    // The first step returns from page 2 to page 1, and the second has nowhere left to go.
    Script().Event(engine::InputEvent::Wheel(1.0f)).Event(engine::InputEvent::Wheel(1.0f));
    harness->Step(3);
    EXPECT_EQ(TextOf(step), "[1/4]") << "the first page stays";
    EXPECT_EQ(UIItem::SelectedItem(), selected);
    Menus::Instance().ShowQuitGamePopup();
    harness->Step(2);
    Script().Event(engine::InputEvent::Wheel(-1.0f));
    harness->Step(2);
    EXPECT_EQ(TextOf(step), "[1/4]") << "under a prompt";
    Menus::Instance().Back();
    harness->Step(2);
    // Sent from page 1 once the prompt is closed: three full turns would end on page 4, so page 3
    // shows the limit at work.
    Script().Event(engine::InputEvent::Wheel(-3.0f));
    harness->Step(2);
    EXPECT_EQ(TextOf(step), "[3/4]") << "a flung wheel turns two pages, not three";
}

} // namespace
} // namespace doorsworth
