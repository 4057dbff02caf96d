/*
 * Turns each severity call into a stored record and, when the level and tag allow it, a line in
 * the engine's log. On the main thread Emit stores the record through AddLog and then hands the
 * message to Write, so a message the filters reject is still kept. Other threads only append to a
 * mutex-guarded queue, which FileOtherThreadsRecords empties when the main thread adds, reads or
 * clears logs. Level, filters, records and limit sit in the current GameServices, while the
 * waiting queue is a static shared by all threads. The logger's own warnings go through the same
 * path under LOGGER_FILTER.
 */
#include "core/Logger.h"

#include "core/GameServices.h"
#include "core/Utf8.h"

#include "engine/platform/Log.h"
#include "engine/time/Time.h"

#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

namespace doorsworth {

namespace {
struct State {
    LogLevel mainLogLevel = LogLevel::LOG_ALL;
    // The transparent comparator std::less<> lets find take a string_view without building a
    // std::string for each lookup.
    std::map<std::string, LogLevel, std::less<>> filters{
        {Logger::LOGGER_FILTER, LogLevel::LOG_ALL}};
    std::deque<Log> logs;
    int logsLimit = Logger::DEFAULT_LOGLIMIT;
};

State& Current() {
    struct Held {
        State state;
    };
    return GameServices::Current().State().Get<Held>().state;
}

// The first `count` characters of UTF-8 text; a cut by bytes could split one in two.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    // Only bytes that start a character are counted, and the loop stops at the one after the last
    // wanted. For "aéb" and count 2, 'a' and the first byte of 'é' raise the count to 2, the
    // second byte of 'é' is passed over, and 'b' stops the loop at end = 3, giving "aé". Shorter
    // text comes back whole.
    for (std::size_t characters = 0; end < text.size(); ++end) {
        const bool continuation = (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80;
        if (!continuation && characters++ == count) {
            break;
        }
    }
    return text.substr(0, end);
}

// The logger's state belongs to the main thread (the thread that starts the program). A record
// logged on any other thread (a loader, the audio thread) waits in this queue until the main
// thread next records or reads the logs; it is then filed and written in the order it came,
// with the frame it is filed in.
struct Pending {
    std::string text;
    std::string filter;
    LogLevel level;
    engine::LogChannel channel;
    engine::StackCapture stack;
};

struct PendingQueue {
    std::mutex mutex;
    std::vector<Pending> records;
};

PendingQueue& Queue() {
    static PendingQueue queue;
    return queue;
}

const std::thread::id MAIN_THREAD = std::this_thread::get_id();

bool OnMainThread() {
    return std::this_thread::get_id() == MAIN_THREAD;
}

void Write(LogLevel level, engine::LogChannel channel, std::string_view filter,
           std::string_view message) {
    // The level is tested first because CheckLogFilter may itself log a warning; a message stopped
    // by its level raises none.
    if (Logger::CheckLogLevel(level) && Logger::CheckLogFilter(message, filter, level)) {
        std::string line = Logger::GetTimeStamp();
        line += " | ";
        line += Logger::GetFrameStamp();
        line += " | ";
        line += filter;
        line += " : ";
        line += message;
        engine::Log::Write(channel, line);
    }
}

void FileOtherThreadsRecords() {
    std::vector<Pending> taken;
    {
        // The lock covers only the swap. Writing a record below can raise a warning, which comes
        // back here through AddLog and would lock this non-recursive mutex a second time if it
        // were still held.
        std::lock_guard lock(Queue().mutex);
        taken.swap(Queue().records);
    }
    for (Pending& record : taken) {
        // The strings are copied, not moved, because Write still needs them afterwards.
        Current().logs.emplace_back(record.text, record.filter, Logger::GetTimeStamp(),
                                    Logger::GetFrameStamp(), record.level, record.stack);
        Logger::ResizeQueue();
        Write(record.level, record.channel, record.filter, record.text);
    }
}

// Inlined into each severity operation so that the stack it records starts at its caller.
[[gnu::always_inline]] inline void Emit(LogLevel level, engine::LogChannel channel,
                                        std::string_view filter, std::string_view message) {
    if (!OnMainThread()) {
        // Built before the lock is taken, so copying the strings and capturing the stack don't
        // hold up other threads.
        Pending record{std::string(message), std::string(filter), level, channel,
                       engine::StackCapture::Capture(1)};
        std::lock_guard lock(Queue().mutex);
        std::vector<Pending>& records = Queue().records;
        // Nobody on the main thread logging for a long while: keep the newest, as the queue of
        // records does.
        if (records.size() >= static_cast<std::size_t>(Logger::DEFAULT_LOGLIMIT)) {
            records.erase(records.begin());
        }
        records.push_back(std::move(record));
        return;
    }
    // Storing comes before writing, so a warning raised by Write, such as one for a tag that is
    // not set, follows its message in the records.
    Logger::AddLog(message, filter, level);
    Write(level, channel, filter, message);
    engine::StackCapture::KeepFrame();
}
} // namespace

void Logger::Severe(std::string_view filter, std::string_view log) {
    Emit(LogLevel::LOG_SEVERE, engine::LogChannel::Error, filter, log);
}

void Logger::Warning(std::string_view filter, std::string_view log) {
    Emit(LogLevel::LOG_WARNING, engine::LogChannel::Warning, filter, log);
}

void Logger::Info(std::string_view filter, std::string_view log) {
    Emit(LogLevel::LOG_INFO, engine::LogChannel::Plain, filter, log);
}

void Logger::Debug(std::string_view filter, std::string_view log) {
    Emit(LogLevel::LOG_DEBUG, engine::LogChannel::Plain, filter, log);
}

void Logger::Hidebug(std::string_view filter, std::string_view log) {
    Emit(LogLevel::LOG_HIDEBUG, engine::LogChannel::Plain, filter, log);
}

void Logger::SetLogLevel(LogLevel level) {
    Current().mainLogLevel = level;
}

LogLevel Logger::GetLogLevel() {
    return Current().mainLogLevel;
}

void Logger::ConfigureFilter(std::string_view filter, LogLevel filterLevel) {
    if (filter.empty()) {
        Warning(LOGGER_FILTER, "No filter tag to add");
        return;
    }
    auto& filters = Current().filters;
    if (auto exact = filters.find(filter); exact != filters.end()) {
        exact->second = filterLevel;
        return;
    }
    filters[Utf8::ToUpper(filter)] = filterLevel;
}

void Logger::RemoveFilter(std::string_view filter) {
    auto& filters = Current().filters;
    // With no filters left, this warning is stored but not written, since CheckLogFilter then
    // rejects "LOGGER" too.
    if (filters.empty()) {
        Warning(LOGGER_FILTER, "Fail to Remove '" + std::string(filter) +
                                   "' tag because it doesn't exist in the list");
        return;
    }
    if (auto found = filters.find(filter); found != filters.end()) {
        filters.erase(found);
    }
}

const std::map<std::string, LogLevel, std::less<>>& Logger::GetFilters() {
    return Current().filters;
}

void Logger::ConfigureLogsLimit(int newLogsLimit) {
    // ResizeQueue converts the limit to an unsigned size; a negative one would become huge and
    // nothing would be trimmed. A limit of 0 keeps no records.
    Current().logsLimit = newLogsLimit < 0 ? 0 : newLogsLimit;
    ResizeQueue();
}

int Logger::GetLogsLimit() {
    return Current().logsLimit;
}

// The result refers to the live queue, so logging while iterating over it invalidates the
// iterators.
const std::deque<Log>& Logger::GetLogs() {
    FileOtherThreadsRecords();
    return Current().logs;
}

void Logger::ClearLogs() {
    // Waiting records are filed first, so they are still written where the filters allow and don't
    // turn up in the next GetLogs.
    FileOtherThreadsRecords();
    Current().logs.clear();
}

bool Logger::CheckLogLevel(LogLevel level) {
    // With the global level at LOG_WARNING (2), severe (1) and warning (2) pass and info (3) does
    // not; LOG_NONE (0) stops all five severities.
    return static_cast<int>(Current().mainLogLevel) >= static_cast<int>(level);
}

bool Logger::CheckLogFilter(std::string_view log, std::string_view logFilter, LogLevel level) {
    if (logFilter.empty()) {
        std::string warning = "You should pass a filter entry with the log : ";
        warning += FirstCharacters(log, 15);
        warning += "...";
        Warning(LOGGER_FILTER, warning);
        return true;
    }
    const auto& filters = Current().filters;
    if (filters.empty()) {
        return false;
    }
    auto found = filters.find(logFilter);
    if (found != filters.end()) {
        return static_cast<int>(found->second) >= static_cast<int>(level);
    }
    // With "LOGGER" removed, its own warning would report itself again and again.
    if (logFilter != LOGGER_FILTER) {
        Warning(LOGGER_FILTER, "The filter tag  " + std::string(logFilter) + " is not set");
    }
    return false;
}

void Logger::AddLog(std::string_view logText, std::string_view logFilter, LogLevel level) {
    // Records already waiting from other threads go in ahead of this one.
    FileOtherThreadsRecords();
    // GetStackTrace drops a fixed number of frames, so it has to be called directly from here, and
    // AddLog directly from a severity operation with Emit inlined; another function in between
    // would shift where the stack starts.
    Current().logs.emplace_back(std::string(logText), std::string(logFilter), GetTimeStamp(),
                                GetFrameStamp(), level, GetStackTrace());
    ResizeQueue();
}

void Logger::ResizeQueue() {
    State& state = Current();
    // A loop, because lowering the limit can require dropping many records at once, oldest first.
    while (state.logs.size() > static_cast<std::size_t>(state.logsLimit)) {
        state.logs.pop_front();
    }
}

std::string Logger::GetTimeStamp() {
    const std::tm now = engine::Time::LocalNow();
    char text[64];
    const std::size_t size = std::strftime(text, sizeof text, "%X", &now);
    // strftime returns the length without the terminator, or 0 if the text doesn't fit, which
    // gives an empty string.
    return std::string(text, size);
}

std::string Logger::GetFrameStamp() {
    return std::to_string(engine::Time::FrameCount());
}

engine::StackCapture Logger::GetStackTrace() {
    // Without this function, AddLog and the severity operation that called it.
    engine::StackCapture stack = engine::StackCapture::Capture(3);
    engine::StackCapture::KeepFrame();
    return stack;
}

void Logger::Reset() {
    // Assigns over the existing object, so references from GetLogs and GetFilters stay valid and
    // show the starting contents.
    Current() = State();
}

} // namespace doorsworth
