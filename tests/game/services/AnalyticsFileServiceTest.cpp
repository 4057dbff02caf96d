/*
 * Checks the analytics service that writes one JSON line per event, from the text of a line up to
 * the files on disk. Each test gets its own temporary folder, reached either through the
 * platform's data folder override or by passing a path to the constructor. The written files are
 * then read back line by line, and the log sink is captured where writing has to fail.
 */
#include "engine/analytics/FileAnalyticsService.h"

#include "engine/context/EngineContext.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace engine {
namespace {

class FileAnalyticsServiceTest : public ::testing::Test {
protected:
    // The data folder a test points at goes with it.
    EngineContext::Scope context;

    // The process id and test name keep tests that run side by side apart. The folder is removed
    // here too, since a run that was cut short never reaches TearDown.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("doorsworth-" + std::to_string(::getpid()) + "-analytics-" + info->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A file that can't be opened gives an empty list, so callers check the size before they
    // index.
    static std::vector<std::string> Lines(const std::filesystem::path& path) {
        std::ifstream file(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    std::filesystem::path folder;
};

TEST_F(FileAnalyticsServiceTest, LineIsJsonWithParametersInOrder) {
    const AnalyticsParameters parameters = {{"Move 2", std::string("Left")},
                                            {"Move 1", 7},
                                            {"Length", 1.5f},
                                            {"Quote \"\\\n\x01", std::string("é")}};
    // Quote, backslash, newline and the control character 1 are escaped in the key, while the
    // UTF-8 bytes of é pass unchanged. 1.5 and 3.25 are exact in binary, so their text has no
    // rounding digits.
    EXPECT_EQ(FileAnalyticsService::FormatLine("Moves", 2, 3.25, parameters),
              "{\"event\":\"Moves\",\"session\":2,\"time\":3.25,\"params\":{\"Move 2\":\"Left\","
              "\"Move 1\":7,\"Length\":1.5,\"Quote \\\"\\\\\\n\\u0001\":\"é\"}}\n");
    // JSON has no notation for infinity or NaN, so both become null.
    EXPECT_EQ(FileAnalyticsService::FormatLine("N", 0, std::numeric_limits<double>::infinity(),
                                               {{"x", std::numeric_limits<float>::quiet_NaN()}}),
              "{\"event\":\"N\",\"session\":0,\"time\":null,\"params\":{\"x\":null}}\n");
}

TEST_F(FileAnalyticsServiceTest, EventsAreAppendedUnderTheDataFolder) {
    Platform::SetDataFolderOverride(folder);
    {
        // The inner scope ends the first service before the second one opens the same file. The
        // second starts no session, which leaves three lines: session start, Launch and Later.
        FileAnalyticsService service;
        service.StartSession();
        service.SendEvent("Launch", {});
    }
    FileAnalyticsService next;
    next.SendEvent("Later", {{"n", 1}});
    const auto lines = Lines(folder / "Analytics" / FileAnalyticsService::FILE_NAME);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("\"event\":\"Session Start\",\"session\":1"), std::string::npos);
    EXPECT_NE(lines[1].find("\"event\":\"Launch\",\"session\":1"), std::string::npos);
    EXPECT_NE(lines[2].find("\"params\":{\"n\":1}"), std::string::npos);
}

TEST_F(FileAnalyticsServiceTest, FullFileIsRotatedSoTheFolderStaysBounded) {
    const std::uintmax_t maxBytes = 400;
    FileAnalyticsService service(folder, maxBytes);
    for (int i = 0; i < 100; ++i) {
        service.SendEvent("Tick", {{"i", i}});
        // Checked after each event, so the limit also holds right around a rotation.
        EXPECT_LE(std::filesystem::file_size(folder / FileAnalyticsService::FILE_NAME), maxBytes);
    }
    const auto current = Lines(folder / FileAnalyticsService::FILE_NAME);
    const auto old = Lines(folder / FileAnalyticsService::OLD_FILE_NAME);
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(old.empty());
    // The newest event is last in the current file, the ones just before it end the old one.
    EXPECT_NE(current.back().find("{\"i\":99}"), std::string::npos);
    const std::string firstKept = current.front();
    // The text after the last colon is a number and closing braces, and stoi stops at the first
    // brace. If the current file starts at 93, the old one must end at 92: no event is lost or
    // doubled between them.
    const int first = std::stoi(firstKept.substr(firstKept.rfind(':') + 1));
    EXPECT_NE(old.back().find("{\"i\":" + std::to_string(first - 1) + "}"), std::string::npos);
}

TEST_F(FileAnalyticsServiceTest, UnwritableFolderDropsEventsWithOneWarning) {
    std::filesystem::create_directories(folder);
    // A regular file in the place of a parent folder makes creating the folder fail whatever the
    // user's permissions are.
    std::ofstream(folder / "file") << "not a folder";
    std::vector<std::string> warnings;
    auto previous = Log::SetSink([&](LogChannel channel, std::string_view message) {
        if (channel == LogChannel::Warning) {
            warnings.emplace_back(message);
        }
    });
    Log::SetEchoToStderr(false);
    FileAnalyticsService service(folder / "file" / "Analytics");
    service.SendEvent("A", {});
    service.SendEvent("B", {});
    Log::SetEchoToStderr(true);
    // The sink refers to the local warnings list, so it has to be replaced before the test
    // returns.
    Log::SetSink(previous);
    EXPECT_EQ(warnings.size(), 1u);
}

} // namespace
} // namespace engine
