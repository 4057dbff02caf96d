#pragma once

#include "core/LogLevel.h"

#include "engine/platform/StackCapture.h"

#include <string>
#include <utility>

namespace doorsworth {

// One record of the Logger's queue.
class Log {
public:
    Log(std::string logText, std::string logFilter, std::string timestamp, std::string framestamp,
        doorsworth::LogLevel logLevel, engine::StackCapture stacktrace)
        : LogText(std::move(logText)), LogFilter(std::move(logFilter)),
          Timestamp(std::move(timestamp)), Framestamp(std::move(framestamp)), LogLevel(logLevel),
          Stacktrace(stacktrace) {}

    std::string LogText;
    std::string LogFilter;
    // Local time in the locale's long time format.
    std::string Timestamp;
    // The engine's frame counter, in decimal.
    std::string Framestamp;
    doorsworth::LogLevel LogLevel;
    // The stack of the code that logged; resolve it to read names, files and lines.
    engine::StackCapture Stacktrace;
};

} // namespace doorsworth
