#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogChannel { Plain, Warning, Error };

// The engine's log: every line goes to standard error and to the installed sink, if any.
// Tests install a sink to read what was logged; the game installs none. Any thread may log;
// lines are written one at a time.
class Log {
public:
    using Sink = std::function<void(LogChannel, std::string_view)>;

    static void Plain(std::string_view message) { Write(LogChannel::Plain, message); }
    static void Warning(std::string_view message) { Write(LogChannel::Warning, message); }
    static void Error(std::string_view message) { Write(LogChannel::Error, message); }
    static void Write(LogChannel channel, std::string_view message);

    // Replaces the sink; returns the previous one so that a test can put it back.
    static Sink SetSink(Sink sink);
    // When false, lines go only to the sink (tests that expect errors keep their output clean).
    static void SetEchoToStderr(bool echo);
};

} // namespace engine
