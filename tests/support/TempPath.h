#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace testenv {

// A path under the system's temporary folder that no other test process uses: the test runs of
// several build trees (and CI) share /tmp, and one run's clean-up must not delete another's files.
inline std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

} // namespace testenv
