/*
 * Checks a social service that keeps achievements and scores in a text file in a folder of its
 * own. The tests report values or write the file by hand, then open the service on the same folder
 * again, so that what they read has been through the file. Better results replace worse ones,
 * damaged lines are skipped one by one, and the time of the first completion stays.
 */
#include "engine/social/LocalSocialService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

class LocalSocialServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name make the folder unique, so tests running side by side do not
        // share a file. It is only named here; a test that writes the file by hand creates it
        // first.
        folder = std::filesystem::temp_directory_path() /
                 ("doorsworth-social-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(LocalSocialServiceTest, KeepsTheBestReportsAcrossRuns) {
    {
        engine::LocalSocialService service(folder);
        bool signedIn = false;
        service.Authenticate([&](bool ok) { signedIn = ok; });
        // Read straight after the call, so the callback must have run before it returns.
        EXPECT_TRUE(signedIn);
        bool saved = false;
        service.ReportAchievementProgress("Decor", 37.5, [&](bool ok) { saved = ok; });
        EXPECT_TRUE(saved);
        // The lower 12.5 must not replace 37.5, and 250 is held at 100. A null callback is
        // allowed.
        service.ReportAchievementProgress("Decor", 12.5, nullptr);
        service.ReportAchievementProgress("Floor", 250.0, nullptr);
        service.ReportScore("InfiniteMode", 42, nullptr);
        service.ReportScore("InfiniteMode", 17, nullptr);
    }
    engine::LocalSocialService again(folder);
    EXPECT_EQ(again.Achievements().at("Decor").progress, 37.5);
    EXPECT_EQ(again.Achievements().at("Floor").progress, 100.0);
    EXPECT_EQ(again.Scores().at("InfiniteMode"), 42);
}

TEST_F(LocalSocialServiceTest, RefusesIdsThatWouldBreakTheFileAndSkipsDamagedLines) {
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(folder / engine::LocalSocialService::FILE_NAME);
        // Only the first and last lines are good. The others have a word for a number, a number
        // with a letter behind it, no fields, and an unknown kind.
        out << "achievement\tGood\t50\n"
            << "achievement\tBad\tfifty\n"
            << "score\tBoard\t12x\n"
            << "nonsense\n"
            << "medal\tX\t1\n"
            << "score\tBoard2\t9\n";
    }
    engine::LocalSocialService service(folder);
    EXPECT_EQ(service.Achievements().size(), 1u);
    EXPECT_EQ(service.Scores().size(), 1u);
    EXPECT_EQ(service.Scores().at("Board2"), 9);

    bool result = true;
    // The file holds one record per line, so a line break inside an id would split it in two.
    service.ReportAchievementProgress("two\nlines", 100.0, [&](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    // Set back to true before each call, so that false can only come from the callback.
    result = true;
    service.ReportScore("", 5, [&](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    result = true;
    service.ReportAchievementProgress("Nan", std::nan(""), [&](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    // A fresh service reads the file again, which shows that the refused reports were not written
    // either.
    EXPECT_EQ(engine::LocalSocialService(folder).Achievements().size(), 1u);
}

TEST_F(LocalSocialServiceTest, RemembersWhenAnAchievementWasFirstCompleted) {
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(folder / engine::LocalSocialService::FILE_NAME);
        out << "achievement\tOld\t100\n"             // completed before times were kept
            << "achievement\tHalf\t50\t1700000000\n" // a time beside a partial progress
            << "achievement\tBadTime\t100\t-3\n";
    }
    {
        engine::LocalSocialService service(folder);
        // A negative time drops the whole line, while a time beside partial progress costs only
        // the time.
        EXPECT_EQ(service.Achievements().count("BadTime"), 0u);
        EXPECT_FALSE(service.Achievements().at("Old").unlockedAt);
        EXPECT_FALSE(service.Achievements().at("Half").unlockedAt);
        std::int64_t now = 1699963200;
        // The clock reads the variable by reference, so the test moves time by changing it.
        service.SetClock([&now] { return now; });
        service.ReportAchievementProgress("Half", 75.0, nullptr);
        EXPECT_FALSE(service.Achievements().at("Half").unlockedAt);
        service.ReportAchievementProgress("Half", 100.0, nullptr);
        // Reported as complete again a day later, the achievement must keep 1699963200 and not
        // take 1700049600.
        now += 86400;
        service.ReportAchievementProgress("Half", 100.0, nullptr);
    }
    const auto statuses = engine::LocalSocialService(folder).AchievementStatuses();
    EXPECT_EQ(statuses.at("Half").unlockedAt, 1699963200);
    EXPECT_EQ(statuses.at("Half").progress, 100.0);
    EXPECT_FALSE(statuses.at("Old").unlockedAt);
}

} // namespace
