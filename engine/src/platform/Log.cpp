/*
 * Sends each message to stderr, unless the echo is off, and to a sink if one is set. Both settings
 * are shared by the whole process. The sink gets the channel and the bare message, without the
 * prefix.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
bool& EchoToStderr() {
    static bool echo = true;
    return echo;
}
const char* Prefix(LogChannel channel) {
    switch (channel) {
    case LogChannel::Warning:
        return "warning: ";
    case LogChannel::Error:
        return "error: ";
    case LogChannel::Plain:
        break;
    }
    return "";
}
} // namespace

void Log::Write(LogChannel channel, std::string_view message) {
    if (EchoToStderr()) {
        // The explicit length is needed because a string_view need not end in a null.
        std::fprintf(stderr, "%s%.*s\n", Prefix(channel), static_cast<int>(message.size()),
                     message.data());
    }
    if (CurrentSink()) {
        CurrentSink()(channel, message);
    }
}

// Returns the previous sink so that a caller can put it back; an empty one turns the sink off.
Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::SetEchoToStderr(bool echo) {
    EchoToStderr() = echo;
}

} // namespace engine
