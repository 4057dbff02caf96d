/*
 * Checks the statistics texts first as plain functions and then on the panel of the main menu. The
 * panel test writes known values to the preferences, opens the panel by keys and compares the rows
 * with the translated names and formatted values. The rows exist only while the panel is open, so
 * the test also opens and closes it repeatedly and counts them.
 */
#include "ui/RoadFixture.h"

#include "core/Prefs.h"
#include "loc/Loc.h"
#include "model/GameStats.h"
#include "screens/StatsText.h"

#include "engine/core/GameObject.h"
#include "engine/input/Key.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace doorsworth {
namespace {

using engine::Key;

// Minutes are not split into hours, so 3725.9 s gives 62:05 and 6000 s gives 100:00. Both parts
// have at least two digits, the rest of a second is cut, and a negative time shows as zero.
TEST(StatsTextTest, PlayTimesAreTotalMinutesAndCutSeconds) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "00:00"},    {59.9f, "00:59"},    {600.0f, "10:00"},
        {3725.9f, "62:05"}, {6000.0f, "100:00"}, {-3.0f, "00:00"},
    };
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(stats_text::MinutesSeconds(seconds), expected) << seconds;
    }
    // Converting NaN to an integer is undefined in C++, so it has to be caught before the time is
    // split up.
    EXPECT_EQ(stats_text::MinutesSeconds(std::numeric_limits<float>::quiet_NaN()), "00:00");
}

TEST(StatsTextTest, SuccessRoundsPerMilleHalfToEven) {
    struct Case {
        std::int64_t correct;
        std::int64_t wrong;
        const char* expected;
    };
    // The share is rounded to whole per mille and shown as percent, without a trailing ".0". 1 of
    // 16 is 62.5 per mille, halfway, so it goes to the even 62 and shows as 6.2; 3 of 2000 is 1.5
    // and goes up to 2, shown as 0.2. No doors at all gives 0 and no division by zero.
    const Case cases[] = {
        {2, 1, "66.7"},   {1, 1, "50"}, {5, 0, "100"}, {1, 7, "12.5"},
        {1, 15, "6.2"},                                                // 62.5 per mille goes to 62
        {3, 37, "7.5"},                                                // 75 per mille exactly
        {5, 195, "2.5"},  {0, 9, "0"},  {0, 0, "0"},   {1, 1999, "0"}, // 0.5 per mille goes to 0
        {3, 1997, "0.2"},                                              // 1.5 per mille goes to 2
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stats_text::SuccessRate(c.correct, c.wrong, Language::English), c.expected)
            << c.correct << " of " << c.correct + c.wrong;
    }
    // The language decides only the decimal sign here: a comma in German, a point in simplified
    // Chinese.
    EXPECT_EQ(stats_text::SuccessRate(2, 1, Language::German), "66,7");
    EXPECT_EQ(stats_text::SuccessRate(2, 1, Language::ChineseSimplified), "66.7");
}

// The statistics panel of the shipped main menu, reached by keys from the root panel.
class StatsMenuTest : public testing::RoadFixture {
protected:
    static engine::GameObject* Rows() {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        return canvas != nullptr ? canvas->FindChild("StatsPanel/Panel/View/Content") : nullptr;
    }
    // Collects name and value of the active rows in their order on the panel. Inactive rows are
    // left out, and a missing panel gives an empty list, so the comparison fails without a crash.
    static std::vector<std::pair<std::string, std::string>> ShownRows() {
        std::vector<std::pair<std::string, std::string>> shown;
        engine::GameObject* rows = Rows();
        for (std::size_t i = 0; rows != nullptr && i < rows->ChildCount(); ++i) {
            engine::GameObject& row = rows->Child(i);
            if (!row.ActiveSelf()) {
                continue;
            }
            auto text = [&row](const char* name) {
                engine::GameObject* child = row.FindChild(name);
                auto* t = child != nullptr ? child->GetComponent<engine::Text>() : nullptr;
                return t != nullptr ? t->text : std::string("(none)");
            };
            shown.emplace_back(text("StatsCategory"), text("StatsValue"));
        }
        return shown;
    }
    // From Play past Options and Help.
    void DownToStatistics() {
        // Three presses are needed, each with a pause so that the focus moves one button at a
        // time. The script only queues them; the steps after the loop play them out.
        for (int i = 0; i < 3; ++i) {
            Script().Press(Key::DownArrow).Wait(2);
        }
        harness->Step(12);
    }
    static std::string Current() {
        engine::GameObject* menu = Menus::Instance().CurrentMenu();
        return menu != nullptr ? menu->Name() : "(none)";
    }
};

TEST_F(StatsMenuTest, SevenRowsInOrderMadeOnEachOpeningAndGoneOnClosing) {
    BootToMainMenu();
    Prefs& prefs = Prefs::Instance();
    prefs.SetInt(GameStats::TOTAL_NB_OF_LEFT_DOOR_SELECTED_PREFSKEY, 7);
    prefs.SetInt(GameStats::TOTAL_NB_OF_RIGHT_DOOR_SELECTED_PREFSKEY, 5);
    // The counts of right and wrong choices are stored as long values, unlike those of the left
    // and right doors. 2 right and 1 wrong give the 66.7 in the last row.
    prefs.SetLong(GameStats::TOTAL_NB_OF_CORRECT_DOOR_SELECTED_PREFSKEY, 2);
    prefs.SetLong(GameStats::TOTAL_NB_OF_WRONG_DOOR_SELECTED_PREFSKEY, 1);
    prefs.SetFloat(GameStats::LONGEST_SESSION_PLAY_TIME_PREFSKEY, 600.0f);
    DownToStatistics();
    // 3725.9 s played up to now; the refresh on opening adds the frame or two until then.
    prefs.SetFloat(GameStats::PLAY_TIME_THIS_SESSION_PREFSKEY,
                   static_cast<float>(engine::Time::TimeSinceStart()));
    prefs.SetFloat(GameStats::TOTAL_PLAY_TIME_PREFSKEY, 3725.9f);
    Script().Press(Key::Return);
    // A single step, as the total is only 0.1 s short of showing 62:06.
    harness->Step(1);
    ASSERT_EQ(Current(), "StatsPanel");

    const Loc& loc = Loc::Instance();
    const std::vector<std::pair<std::string, std::string>> expected{
        {loc.Get("TotalPlayTime"), "62:05"},
        {loc.Get("LongestSessionDuration"), "10:00"},
        {loc.Get("Left"), "7"},
        {loc.Get("Right"), "5"},
        {loc.Get("NbTimesCorrectDoorWasOpened"), "2"},
        {loc.Get("NbTimesWrongDoorWasOpened"), "1"},
        {loc.Get("Success"), "66.7"},
    };
    EXPECT_EQ(ShownRows(), expected);

    for (int opening = 0; opening < 2; ++opening) {
        Script().Press(Key::Escape);
        harness->Step(3);
        EXPECT_EQ(Current(), "MainMenuPanel");
        // Counts all children, not only the active ones, so rows that were merely hidden would be
        // noticed.
        EXPECT_EQ(Rows()->ChildCount(), 0u) << "rows left behind";
        DownToStatistics(); // back on the root panel the focus starts again at Play
        Script().Press(Key::Return);
        harness->Step(3);
        ASSERT_EQ(Current(), "StatsPanel");
        EXPECT_EQ(ShownRows().size(), 7u);
        // Together with the count of shown rows this rules out hidden leftovers from an earlier
        // opening.
        EXPECT_EQ(Rows()->ChildCount(), 7u);
    }
}

} // namespace
} // namespace doorsworth
