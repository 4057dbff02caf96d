/*
 * Checks which log calls become output lines and which are only recorded. A message goes into a
 * bounded queue in any case; the global level, then the level of its tag, decide whether it also
 * reaches the engine's log. The fixture swaps that log's sink for one that collects lines, so each
 * test can compare the two: Written() and lines show the output, Logger::GetLogs() the queue.
 * Filters, limits and queue are static state of the logger, which is why every test starts from a
 * FreshState.
 */
#include "core/Logger.h"
#include "support/FreshState.h"

#include "engine/platform/Log.h"
#include "engine/time/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <vector>

namespace doorsworth {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One line as the engine's log received it. The text is a copy, because the sink is handed only a
// view.
struct Line {
    engine::LogChannel channel;
    std::string text;
};

class LoggerTest : public ::testing::Test {
protected:
    // First, so that it is the last to go.
    testing::FreshState fresh;

    void SetUp() override {
        // The sink holds this fixture's address, so TearDown has to put the former one back before
        // the fixture goes.
        previous = engine::Log::SetSink([this](engine::LogChannel channel, std::string_view text) {
            lines.push_back({channel, std::string(text)});
        });
        engine::Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        engine::Log::SetSink(previous);
        engine::Log::SetEchoToStderr(true);
    }

    // The message part of each line written, after "time | frame | ".
    std::vector<std::string> Written() const {
        std::vector<std::string> messages;
        for (const Line& line : lines) {
            // Skips two separators. In "12:00:00 | 2 | GAME : x" the first is at 8, the search
            // goes on from 11 and finds the second at 12, and the message starts at 15.
            const std::size_t second = line.text.find(" | ", line.text.find(" | ") + 3);
            messages.push_back(line.text.substr(second + 3));
        }
        return messages;
    }

    // Gives six tags a level at which nothing is written. A tag outside this list, such as
    // NETWORK, counts as not configured, which the logger treats differently from silenced.
    static void StartUpConfiguration() {
        for (const char* tag : {"GAME", "UTILS", "PROGRESSION", "PREFS", "SOCIAL", "PUSHWOOSH"}) {
            Logger::ConfigureFilter(tag, LogLevel::LOG_NONE);
        }
    }

    std::vector<Line> lines;
    engine::Log::Sink previous;
};

TEST_F(LoggerTest, WritesTimeFrameTagAndMessageToTheChannelOfItsSeverity) {
    Logger::ConfigureFilter("PREFS", LogLevel::LOG_ALL);
    // Two frames are begun so that the frame stamp expected below is 2.
    engine::Time::BeginFrame(0.016);
    engine::Time::BeginFrame(0.016);
    Logger::Warning("PREFS", "saved");
    Logger::Severe("PREFS", "lost");
    Logger::Info("PREFS", "i");
    Logger::Debug("PREFS", "d");
    Logger::Hidebug("PREFS", "h");

    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(
        std::regex_match(lines[0].text, std::regex(R"(\d\d:\d\d:\d\d \| 2 \| PREFS : saved)")))
        << lines[0].text;
    EXPECT_EQ(lines[0].channel, engine::LogChannel::Warning);
    EXPECT_EQ(lines[1].channel, engine::LogChannel::Error);
    // Info, Debug and Hidebug share the plain channel; only warnings and errors have one of their
    // own.
    for (std::size_t i = 2; i < 5; ++i) {
        EXPECT_EQ(lines[i].channel, engine::LogChannel::Plain);
    }

    // The front of the queue is the oldest record, here the warning.
    const Log& record = Logger::GetLogs().front();
    EXPECT_EQ(record.LogText, "saved");
    EXPECT_EQ(record.LogFilter, "PREFS");
    EXPECT_EQ(record.Framestamp, "2");
    EXPECT_EQ(record.LogLevel, LogLevel::LOG_WARNING);
    // The line begins with the very time stored in the record, so both come from one reading of
    // the clock.
    EXPECT_EQ(lines[0].text.substr(0, record.Timestamp.size()), record.Timestamp);
}

TEST_F(LoggerTest, SilencedTagsAreKeptInTheQueueOnly) {
    StartUpConfiguration();
    Logger::Info("GAME", "x");
    Logger::Severe("PREFS", "y");
    // LOG_NONE holds back even a Severe message, but both calls are still recorded, in the order
    // they were made.
    EXPECT_TRUE(lines.empty());
    ASSERT_EQ(Logger::GetLogs().size(), 2u);
    EXPECT_EQ(Logger::GetLogs().back().LogText, "y");
}

TEST_F(LoggerTest, AnUnconfiguredTagIsReportedInsteadOfItsMessage) {
    StartUpConfiguration();
    Logger::Info("NETWORK", "x");
    EXPECT_THAT(Written(), ElementsAre("LOGGER : The filter tag  NETWORK is not set"));
    EXPECT_EQ(lines[0].channel, engine::LogChannel::Warning);
    // The message and the logger's warning are both recorded.
    EXPECT_EQ(Logger::GetLogs().size(), 2u);
}

TEST_F(LoggerTest, AMissingTagIsReportedAndTheMessageStillWritten) {
    // The dots are added even when the message is short enough to be quoted whole.
    Logger::Warning("", "abc");
    Logger::Warning("", "a message longer than fifteen");
    // Fifteen characters, not bytes: the cut never splits one.
    Logger::Warning("", "fourteen charsétait");
    EXPECT_THAT(Written(),
                ElementsAre("LOGGER : You should pass a filter entry with the log : abc...",
                            " : abc",
                            "LOGGER : You should pass a filter entry with the log : "
                            "a message longe...",
                            " : a message longer than fifteen",
                            "LOGGER : You should pass a filter entry with the log : "
                            "fourteen charsé...",
                            " : fourteen charsétait"));
}

TEST_F(LoggerTest, FiltersAreStoredInUpperCaseAndMatchedExactly) {
    Logger::ConfigureFilter("ai", LogLevel::LOG_WARNING);
    EXPECT_EQ(Logger::GetFilters().count("AI"), 1u);
    EXPECT_EQ(Logger::GetFilters().count("ai"), 0u);

    // Only ConfigureFilter changes case. A log call looks its tag up as given, so "ai" is unknown
    // although "AI" is configured.
    Logger::Warning("ai", "x");
    Logger::Warning("AI", "y");
    Logger::Info("AI", "below its level");
    EXPECT_THAT(Written(), ElementsAre("LOGGER : The filter tag  ai is not set", "AI : y"));

    // A lower-case name of a configured tag changes that tag's level.
    Logger::ConfigureFilter("ai", LogLevel::LOG_INFO);
    EXPECT_EQ(Logger::GetFilters().at("AI"), LogLevel::LOG_INFO);
    // The second entry is the logger's own LOGGER tag, under which its warnings are written.
    EXPECT_EQ(Logger::GetFilters().size(), 2u);

    lines.clear();
    Logger::ConfigureFilter("", LogLevel::LOG_ALL);
    EXPECT_THAT(Written(), ElementsAre("LOGGER : No filter tag to add"));
}

TEST_F(LoggerTest, FilterTagsAreUpperCasedBeyondAscii) {
    const std::pair<const char*, const char*> cases[] = {
        {"réseau", "RÉSEAU"},
        {"straße", "STRAßE"},
        {"ÿœŀıſ", "ŸŒĿIS"},
        {"žźłą", "ŽŹŁĄ"},
        {"σφάλμα", "ΣΦΆΛΜΑ"},
        {"сеть", "СЕТЬ"},
        {"网络 ａｂ", "网络 ＡＢ"},
        {"a\xFF"
         "b",
         "A\xFF"
         "B"}, // invalid bytes stay
    };
    // Case is mapped one character to one character: ß stays instead of growing to SS, and letters
    // without a capital, such as the Chinese ones, are left alone.
    for (const auto& [tag, upper] : cases) {
        Logger::ConfigureFilter(tag, LogLevel::LOG_WARNING);
        EXPECT_EQ(Logger::GetFilters().count(upper), 1u) << tag;
    }
}

TEST_F(LoggerTest, TheGlobalLevelStopsLowerSeveritiesWhateverTheTags) {
    Logger::ConfigureFilter("GAME", LogLevel::LOG_ALL);
    Logger::SetLogLevel(LogLevel::LOG_WARNING);
    EXPECT_EQ(Logger::GetLogLevel(), LogLevel::LOG_WARNING);
    Logger::Info("GAME", "i");
    Logger::Debug("GAME", "d");
    Logger::Hidebug("GAME", "h");
    // The global level is tested before the tag, so this call brings no warning about an unknown
    // tag. That warning would also have made a seventh record below.
    Logger::Info("UNSET", "not even reported");
    Logger::Warning("GAME", "w");
    Logger::Severe("GAME", "s");
    EXPECT_THAT(Written(), ElementsAre("GAME : w", "GAME : s"));
    EXPECT_EQ(Logger::GetLogs().size(), 6u);
}

TEST_F(LoggerTest, TheQueueKeepsTheMostRecentRecordsUpToItsLimit) {
    EXPECT_EQ(Logger::GetLogsLimit(), Logger::DEFAULT_LOGLIMIT);
    Logger::ConfigureLogsLimit(3);
    for (const char* text : {"1", "2", "3", "4"}) {
        // AddLog goes straight to the queue: no filter is configured for the tag here, and still
        // no line or warning appears.
        Logger::AddLog(text, "GAME", LogLevel::LOG_INFO);
    }
    std::vector<std::string> kept;
    for (const Log& record : Logger::GetLogs()) {
        kept.push_back(record.LogText);
    }
    EXPECT_THAT(kept, ElementsAre("2", "3", "4"));

    // Lowering the limit drops the oldest records at once, without waiting for the next message.
    Logger::ConfigureLogsLimit(1);
    ASSERT_EQ(Logger::GetLogs().size(), 1u);
    EXPECT_EQ(Logger::GetLogs().front().LogText, "4");
    EXPECT_TRUE(lines.empty());

    // A negative limit is taken as 0, which keeps no records.
    Logger::ConfigureLogsLimit(-5);
    EXPECT_EQ(Logger::GetLogsLimit(), 0);
    EXPECT_TRUE(Logger::GetLogs().empty());
    Logger::ClearLogs();
}

TEST_F(LoggerTest, RemovingTheLoggerTagDoesNotMakeItsWarningsReportThemselves) {
    Logger::ConfigureFilter("GAME", LogLevel::LOG_ALL);
    Logger::RemoveFilter("LOGGER");
    // The unknown tag calls for a warning under LOGGER, which is now unknown too. It is recorded
    // and goes no further; reporting it in turn would not end.
    Logger::Info("NETWORK", "x");
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Logger::GetLogs().size(), 2u);

    Logger::RemoveFilter("GAME");
    // The second removal finds nothing, and that failure is recorded as a message of its own.
    Logger::RemoveFilter("GAME");
    EXPECT_EQ(Logger::GetLogs().back().LogText,
              "Fail to Remove 'GAME' tag because it doesn't exist in the list");
    // With no tags at all nothing passes, and nothing is reported.
    Logger::Info("GAME", "y");
    EXPECT_TRUE(lines.empty());
}

// Must stay a frame of its own for the stack test: noinline keeps it out of its caller, and the
// call after Info keeps Info from being a tail call that would replace this frame.
[[gnu::noinline]] void LogFromHere() {
    Logger::Info("GAME", "from a known place");
    engine::StackCapture::KeepFrame();
}

TEST_F(LoggerTest, RecordsTheStackOfTheCallerWithoutTheLoggersFrames) {
    LogFromHere();
    ASSERT_EQ(Logger::GetLogs().front().LogText, "from a known place");
    const engine::StackCapture& stack = Logger::GetLogs().front().Stacktrace;
    ASSERT_FALSE(stack.Empty());
    const std::vector<engine::StackFrame> frames = stack.Resolve();
    // The first frame is the function that called the logger, so the logger has to leave out its
    // own frames. Substrings are compared because names and paths may carry more around them.
    EXPECT_THAT(frames[0].function, HasSubstr("LogFromHere"));
    EXPECT_THAT(frames[0].file, HasSubstr("LoggerTest.cpp"));
#ifndef NDEBUG
    // Line numbers need the debug information of a debug build.
    EXPECT_GT(frames[0].line, 0);
#endif
    EXPECT_THAT(stack.ToString(), HasSubstr("LogFromHere"));
}

} // namespace
} // namespace doorsworth
