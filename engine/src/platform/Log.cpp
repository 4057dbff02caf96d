#include "engine/platform/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
// Lines come from the main thread, loaders and the audio thread: one at a time, so that they
// never interleave and a sink is never called twice at once. A sink may log itself.
std::recursive_mutex& WriteMutex() {
    static std::recursive_mutex mutex;
    return mutex;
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
    std::lock_guard lock(WriteMutex());
    if (EchoToStderr()) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(channel), static_cast<int>(message.size()),
                     message.data());
    }
    if (CurrentSink()) {
        CurrentSink()(channel, message);
    }
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(WriteMutex());
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::SetEchoToStderr(bool echo) {
    std::lock_guard lock(WriteMutex());
    EchoToStderr() = echo;
}

} // namespace engine
