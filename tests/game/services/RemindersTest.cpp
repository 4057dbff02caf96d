/*
 * Checks the reminders to come back that a program start schedules, by loading the real first
 * scene repeatedly under a fixed clock. Most tests count launches: the first schedules nothing,
 * and each later one clears the old reminders and sets three new ones. Some tests install a
 * recording service to inspect the calls, another lets the desktop service write its file, and the
 * last uses that service alone with awkward text and a blocked folder. The order of launches
 * matters because the stored first-start flag carries over from one to the next.
 */
#include "services/NotificationManager.h"

#include "loc/Loc.h"
#include "model/StoreFixture.h"
#include "services/AnalyticsManager.h"
#include "services/Vibrations.h"
#include "startup/Boot.h"
#include "startup/GameComponents.h"

#include "engine/harness/Harness.h"
#include "engine/notifications/LocalNotificationService.h"
#include "engine/notifications/RecordingNotificationService.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace doorsworth {
namespace {

// The struct counts years from 1900 and months from 0, and the -1 lets mktime work out whether
// summer time applies on that date.
std::time_t LocalTime(int year, int month, int day, int hour, int minute) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

std::string Date(const std::tm& date) {
    return engine::NotificationService::FormatDate(date);
}

// Program starts through the real first scene and texts, on the desktop platform.
class RemindersTest : public testing::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Platform::SetOverride(engine::PlatformId::Standalone);
        // Late on 30 December, so that even the shortest reminder crosses both a month and a year.
        engine::Time::SetLocalNowOverride(LocalTime(2026, 12, 30, 21, 15));
    }

    // One program start. The harness lives only for this call, so each launch gets a new engine,
    // while the stored data and an installed notification service last through the test.
    // Components are registered before the scene that uses them is loaded.
    void Launch() {
        Restart();
        engine::Harness harness;
        RegisterGameComponents();
        ASSERT_TRUE(harness.LoadScene("Boot"));
    }
};

TEST_F(RemindersTest, FirstLaunchSchedulesNoneAndEveryLaterOneReplacesTheThree) {
    auto service = std::make_unique<engine::RecordingNotificationService>();
    // Taken before ownership moves to the engine, so the test can still read the records
    // afterwards.
    engine::RecordingNotificationService& recorder = *service;
    engine::NotificationService::SetInstance(std::move(service));

    Launch();
    EXPECT_EQ(recorder.clears, 0);
    EXPECT_TRUE(recorder.scheduled.empty());

    for (int launch = 2; launch <= 3; ++launch) {
        Launch();
        // Launch 2 makes the first clear and launch 3 the second; the first launch made none.
        EXPECT_EQ(recorder.clears, launch - 1);
        // Still three after the third launch, not six: the new reminders replace the old ones.
        ASSERT_EQ(recorder.scheduled.size(), 3u);
        const Loc& loc = Loc::Instance();
        EXPECT_EQ(recorder.scheduled[0].message, loc.Get("NotPlayedFor3Days"));
        EXPECT_EQ(recorder.scheduled[1].message, loc.Get("NotPlayedFor7Days"));
        EXPECT_EQ(recorder.scheduled[2].message, loc.Get("NotPlayedFor30Days"));
        // Real texts, not the tags.
        EXPECT_EQ(recorder.scheduled[0].message, "Didoz is waiting for you at the mansion door.");
        // Across the end of the month and of the year, at the launch's clock time.
        EXPECT_EQ(Date(recorder.scheduled[0].fireDate), "2027-01-02 21:15");
        // Counted in days from 30 December: 3 days give 2 January, 7 give 6 January and 30 give 29
        // January.
        EXPECT_EQ(Date(recorder.scheduled[1].fireDate), "2027-01-06 21:15");
        EXPECT_EQ(Date(recorder.scheduled[2].fireDate), "2027-01-29 21:15");
    }
}

// No service is installed here, so the launches use the one the desktop platform provides.
TEST_F(RemindersTest, DesktopRecordsTheScheduleInTheDataFolderAndLogsEachReminder) {
    std::vector<std::string> logged;
    // The sink writes into a local vector, so the previous one is put back before the test goes
    // on.
    auto previous = engine::Log::SetSink([&](engine::LogChannel, std::string_view line) {
        if (line.rfind("Notifications:", 0) == 0) {
            logged.emplace_back(line);
        }
    });
    Launch();
    Launch();
    Launch();
    engine::Log::SetSink(previous);

    std::ifstream in(folder / "Notifications" / "scheduled.txt");
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only the last schedule is in the file, one reminder per line with a tab between date and
    // text.
    EXPECT_EQ(file, "2027-01-02 21:15\tDidoz is waiting for you at the mansion door.\n"
                    "2027-01-06 21:15\tThe doors are gathering dust... Do you still remember the "
                    "path?\n"
                    "2027-01-29 21:15\tA whole month! Didoz misses you. Come back and explore "
                    "the mansion.\n");
    // Nothing from the first launch and three lines from each of the other two. Index 3 is
    // therefore the first reminder of the third launch.
    ASSERT_EQ(logged.size(), 6u);
    EXPECT_EQ(logged[3],
              "Notifications: scheduled for 2027-01-02 21:15: Didoz is waiting for you at the "
              "mansion door.");
}

TEST_F(RemindersTest, AppleTvSchedulesNothing) {
    auto service = std::make_unique<engine::RecordingNotificationService>();
    engine::RecordingNotificationService& recorder = *service;
    engine::NotificationService::SetInstance(std::move(service));
    // Replaces the desktop platform chosen in SetUp, before the first launch reads it.
    engine::Platform::SetOverride(engine::PlatformId::TvOS);
    Launch();
    Launch();
    EXPECT_EQ(recorder.clears, 0);
    EXPECT_TRUE(recorder.scheduled.empty());
    // The fallback is true, so false means the flag was stored. The second launch was thus a later
    // one, which would have scheduled reminders on the desktop.
    EXPECT_FALSE(Store().GetBool("firstBoot", true));
}

TEST(LocalNotificationService, TextsStayOnOneLineAndAFolderThatCannotBeWrittenIsOnlyLogged) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("doorsworth-notifications-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // The fields left at zero give midnight, hence the 00:00 in the expected line; year 127 is
    // 2027 and month 0 is January.
    std::tm date{};
    date.tm_year = 127;
    date.tm_mon = 0;
    date.tm_mday = 2;
    {
        engine::LocalNotificationService service(folder);
        // A tab separates the fields and a newline ends the record, so both become spaces inside
        // the text.
        service.Schedule("two\nlines\tand a tab", date);
        std::ifstream in(service.File());
        const std::string file((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        EXPECT_EQ(file, "2027-01-02 00:00\ttwo lines and a tab\n");
        service.ClearAll();
        // Clearing empties the file but leaves it in place; file_size would throw if it were gone.
        EXPECT_EQ(std::filesystem::file_size(service.File()), 0u);
    }
    {
        // A plain file where the folder should be.
        std::ofstream(folder / "blocked") << "x";
        // The path names an existing plain file, so no folder can be made there and the schedule
        // cannot be written.
        engine::LocalNotificationService service(folder / "blocked");
        int warnings = 0;
        auto previous = engine::Log::SetSink([&](engine::LogChannel channel, std::string_view) {
            warnings += channel == engine::LogChannel::Warning ? 1 : 0;
        });
        service.Schedule("text", date);
        engine::Log::SetSink(previous);
        // At least one, because the number of warnings for a single failure is not fixed.
        EXPECT_GE(warnings, 1);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace doorsworth
