#pragma once

#include "core/Log.h"
#include "core/LogLevel.h"

#include "engine/platform/StackCapture.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace doorsworth {

// The game's logger. Every message is kept in a bounded queue of the most recent records; it is
// also written to the engine's log as
//     time " | " frame " | " tag " : " message
// when the global level allows its severity and its tag is configured at a level that does.
// A tag that is not configured is reported once per message under the tag "LOGGER" (which is
// configured at LOG_ALL from the start). Severe goes to the error channel, Warning to the
// warning channel, the others to the plain channel.
//
//     Logger::ConfigureFilter("PREFS", LogLevel::LOG_INFO);
//     Logger::Info("PREFS", "saved");   // 17:03:12 | 812 | PREFS : saved
//
// The severity operations may be called from any thread: a record from a thread other than the
// main one is queued and filed (and written) when the main thread next logs or reads the logs.
// Everything else is main thread only. The state lives for the process; Reset puts it back as at
// start (tests).
class Logger {
public:
    static constexpr int DEFAULT_LOGLIMIT = 5000;
    static constexpr const char* LOGGER_FILTER = "LOGGER";

    [[gnu::noinline]] static void Severe(std::string_view filter, std::string_view log);
    [[gnu::noinline]] static void Warning(std::string_view filter, std::string_view log);
    [[gnu::noinline]] static void Info(std::string_view filter, std::string_view log);
    [[gnu::noinline]] static void Debug(std::string_view filter, std::string_view log);
    [[gnu::noinline]] static void Hidebug(std::string_view filter, std::string_view log);

    static void SetLogLevel(LogLevel level);
    static LogLevel GetLogLevel();

    // An empty tag is refused with a warning. A tag configured exactly as given gets the new
    // level; any other is stored in upper case ("ai" configures "AI", and replaces its level
    // when "AI" is already there). Tags are then matched exactly, case included.
    static void ConfigureFilter(std::string_view filter, LogLevel filterLevel);
    static void RemoveFilter(std::string_view filter);
    static const std::map<std::string, LogLevel, std::less<>>& GetFilters();

    // A negative limit is taken as 0.
    static void ConfigureLogsLimit(int newLogsLimit);
    static int GetLogsLimit();

    // Oldest first.
    static const std::deque<Log>& GetLogs();
    static void ClearLogs();

    static bool CheckLogLevel(LogLevel level);
    // Whether a message under `logFilter` at `level` may be written. An empty tag passes with a
    // warning; an unconfigured tag fails with a warning, except "LOGGER" itself, which fails
    // silently so that the logger's own warnings never report each other.
    static bool CheckLogFilter(std::string_view log, std::string_view logFilter, LogLevel level);

    // Records without writing.
    [[gnu::noinline]] static void AddLog(std::string_view logText, std::string_view logFilter,
                                         LogLevel level);
    static void ResizeQueue();

    static std::string GetTimeStamp();
    static std::string GetFrameStamp();
    // The stack of the code that called the logger: without this function's own frame and the
    // two logger frames above it (AddLog and the severity operation).
    [[gnu::noinline]] static engine::StackCapture GetStackTrace();

    static void Reset();
};

} // namespace doorsworth
