#pragma once

namespace doorsworth {

// Severity of a Logger record; a higher level lets more through.
enum class LogLevel : int {
    LOG_NONE = 0,
    LOG_SEVERE = 1,
    LOG_WARNING = 2,
    LOG_INFO = 3,
    LOG_DEBUG = 4,
    LOG_HIDEBUG = 5,
    LOG_ALL = 255,
};

} // namespace doorsworth
