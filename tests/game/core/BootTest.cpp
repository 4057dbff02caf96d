/*
 * Checks the start-up sequence: which steps run, in what order, which service hooks they call and
 * what they leave in the store. The first Touch creates the Boot instance and runs everything,
 * reporting each step to an observer, so the observer and the hooks have to be installed before
 * it. Their entries go into one shared list. A later program start is imitated by restarting on
 * the same store, after which Touch runs the steps again with the saved values still there.
 */
#include "startup/Boot.h"

#include "core/Checksum.h"
#include "core/Logger.h"
#include "core/SaveFile.h"
#include "model/StoreFixture.h"
#include "support/EventRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace doorsworth {
namespace {

// Records the start-up's steps and the service hooks they call, in one list, so that the
// order of both shows.
class BootTest : public testing::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        InstallHooks();
    }

    // The start-up's hooks belong to the game's services, so every program start installs them.
    void InstallHooks() {
        // A step is reported before its service is called, which is why InitAudio stands ahead of
        // audio in the list.
        Boot::SetStepObserver([this](std::string_view step) { log.emplace_back(step); });
        Boot::Services services;
        services.SetLanguage = [this](const std::string& name) { log.push_back("lang:" + name); };
        services.RescheduleReminders = [this] { log.emplace_back("reminders"); };
        services.StartAudio = [this] { log.emplace_back("audio"); };
        services.StartAnalytics = [this] { log.emplace_back("analytics"); };
        services.StartMenus = [this] { log.emplace_back("menus"); };
        services.StartVibrations = [this] { log.emplace_back("vibrations"); };
        Boot::SetServices(std::move(services));
    }

    // A new program start on the same store.
    void StartAgain() {
        // The order matters: the hooks go back in after the restart, and the log is cleared last
        // so that it holds the new start's entries alone.
        Restart();
        InstallHooks();
        log.clear();
    }

    std::vector<std::string> log;
};

TEST_F(BootTest, FirstStartRunsEveryStepInOrderAndSchedulesNoReminder) {
    testing::EventRecorder events;
    // Reading Instance starts nothing; it stays null until the first Touch.
    EXPECT_EQ(Boot::Instance(), nullptr);
    Boot::Touch();
    ASSERT_NE(Boot::Instance(), nullptr);

    // The capitalised names are steps and the lower-case ones are hooks. Neither a lang: entry nor
    // reminders is listed, since no language is stored and a first start has no reminders to
    // reschedule.
    const std::vector<std::string> expected{
        "SeedRandom", "ConfigureEngine", "ConfigureLogger", "InitLoc",       "InitNotifications",
        "InitAudio",  "audio",           "InitStats",       "InitAnalytics", "analytics",
        "InitMenus",  "menus",           "InitVibrations",  "vibrations",    "LaunchGame"};
    EXPECT_EQ(log, expected);

    // The fallback values differ from the expected ones, so a missing key fails too: firstBoot
    // would read as true and the play time as -1.
    EXPECT_TRUE(Store().HasKey("firstBoot"));
    EXPECT_FALSE(Store().GetBool("firstBoot", true));
    EXPECT_EQ(Store().GetLong("CurrentSessionID", 0), 1);
    EXPECT_EQ(Store().GetFloat("PlayTimeThisSession", -1.0f), 0.0f);
    EXPECT_EQ(events.Events(), std::vector<std::string>{"OnLaunchGame()"});

    const auto& filters = Logger::GetFilters();
    for (const char* tag : {"GAME", "UTILS", "PROGRESSION", "PREFS", "SOCIAL", "PUSHWOOSH"}) {
        auto it = filters.find(tag);
        ASSERT_NE(it, filters.end()) << tag;
        EXPECT_EQ(it->second, LogLevel::LOG_NONE) << tag;
    }
}

TEST_F(BootTest, SecondStartReschedulesTheRemindersAndCountsTheSession) {
    Boot::Touch();
    StartAgain();
    Boot::Touch();
    EXPECT_EQ(std::count(log.begin(), log.end(), "reminders"), 1);
    const auto notifications = std::find(log.begin(), log.end(), "InitNotifications");
    ASSERT_NE(notifications, log.end());
    // The hook is called within its step, so its entry has to be the very next one.
    EXPECT_EQ(*(notifications + 1), "reminders");
    EXPECT_FALSE(Store().GetBool("firstBoot", true));
    EXPECT_EQ(Store().GetLong("CurrentSessionID", 0), 2);

    // What two starts leave on disk.
    const std::filesystem::path saves = folder / "SavesDir";
    // Binary mode hands over the bytes as they are on disk, which the line-end checks below depend
    // on.
    std::ifstream in(saves / "prefs.sav", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A search backwards from position 0 can match only at the very start, so a result of 0 means
    // that the file begins with the header line.
    EXPECT_EQ(text.rfind(std::string(SaveFile::HEADER_LINE) + "\n", 0), 0u);
    // The newlines on both sides pin down a whole line; without the closing one,
    // CurrentSessionID=2 would also match a value of 20.
    EXPECT_NE(text.find("\nfirstBoot=False\n"), std::string::npos);
    EXPECT_NE(text.find("\nCurrentSessionID=2\n"), std::string::npos);
    std::ifstream md5(saves / "prefs.md5", std::ios::binary);
    const std::string checksum((std::istreambuf_iterator<char>(md5)),
                               std::istreambuf_iterator<char>());
    // The checksum is computed afresh from prefs.sav, so the two files have to agree after the
    // last write.
    EXPECT_EQ(checksum, Checksum::CheckMD5(saves / "prefs.sav"));
}

// Once the instance exists, Touch returns without running a step, sending the launch event again
// or counting another session.
TEST_F(BootTest, RunsOncePerProcess) {
    testing::EventRecorder events;
    Boot::Touch();
    Boot* first = Boot::Instance();
    const std::size_t steps = log.size();
    Boot::Touch();
    Boot::Touch();
    EXPECT_EQ(Boot::Instance(), first);
    EXPECT_EQ(log.size(), steps);
    EXPECT_EQ(events.Count("OnLaunchGame"), 1u);
    EXPECT_EQ(Store().GetLong("CurrentSessionID", 0), 1);
}

TEST_F(BootTest, ForcedLanguageIsHandedOverOnlyWhenStored) {
    Boot::Touch();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& s) { return s.rfind("lang:", 0) == 0; }),
              0);

    // A name that names no language does not stop the steps after it.
    for (const char* name : {"French", "Klingon"}) {
        // The language is stored after the restart and before Touch, because InitLoc reads it
        // while Touch runs.
        StartAgain();
        Store().SetString("forceLanguage", name);
        Boot::Touch();
        const auto loc = std::find(log.begin(), log.end(), "InitLoc");
        ASSERT_NE(loc, log.end());
        // The stored name is passed on as it is, Klingon included; judging it is left to the hook.
        EXPECT_EQ(*(loc + 1), std::string("lang:") + name);
        EXPECT_EQ(log.back(), "LaunchGame");
    }
}

// Phones vibrate and desktop pads rumble; Apple TV has nothing to shake.
TEST_F(BootTest, VibrationsStartWhereSomethingCanVibrate) {
    struct Case {
        engine::PlatformId platform;
        bool vibrations;
    };
    for (const Case& c :
         {Case{engine::PlatformId::Android, true}, Case{engine::PlatformId::IPhone, true},
          Case{engine::PlatformId::TvOS, false}, Case{engine::PlatformId::Standalone, true}}) {
        // The platform has to be set before Touch, which decides while it runs whether the
        // vibration step takes place. On TvOS the step itself is absent from the log, not just its
        // hook.
        StartAgain();
        engine::Platform::SetOverride(c.platform);
        Boot::Touch();
        const auto at = std::find(log.begin(), log.end(), "InitVibrations");
        EXPECT_EQ(at != log.end(), c.vibrations) << engine::Platform::Name(c.platform);
        if (c.vibrations) {
            // Between the menus and the launch.
            EXPECT_EQ(*(at - 1), "menus");
            EXPECT_EQ(*(at + 1), "vibrations");
            EXPECT_EQ(*(at + 2), "LaunchGame");
        }
    }
}

TEST_F(BootTest, StepsWithoutTheirServiceAreSkippedQuietly) {
    // With no hook set, each step has to test for its service before calling it. The observer is
    // still installed, so the log goes on to show the steps.
    Boot::SetServices({});
    testing::EventRecorder events;
    Boot::Touch();
    EXPECT_EQ(log.back(), "LaunchGame");
    EXPECT_EQ(events.Count("OnLaunchGame"), 1u);
}

// An unknown name leaves the earlier choice in place: after Ultra the setting is still Mobile-Low.
TEST(BootQuality, OnlyKnownPresetNamesAreSelected) {
    Boot::SetQualitySettings("Mobile-Low");
    EXPECT_EQ(Boot::QualitySettings(), "Mobile-Low");
    Boot::SetQualitySettings("Ultra");
    EXPECT_EQ(Boot::QualitySettings(), "Mobile-Low");
    Boot::SetQualitySettings("Standalone");
    EXPECT_EQ(Boot::QualitySettings(), "Standalone");
}

} // namespace
} // namespace doorsworth
