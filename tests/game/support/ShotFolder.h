#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include <unistd.h>

namespace doorsworth::testing {

// Where a screenshot test saves its PNGs for a person to look at: the folder named by the
// environment variable when it is set, else one of this process under the temporary directory
// (other runs of the suite write theirs at the same time), which RemoveUnlessChosen clears.
class ShotFolder {
public:
    ShotFolder(const char* variable, std::string prefix)
        : variable(variable), prefix(std::move(prefix)) {}

    std::filesystem::path Path() const {
        const char* chosen = Chosen();
        std::filesystem::path folder =
            chosen != nullptr
                ? std::filesystem::path(chosen)
                : std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return folder;
    }

    void RemoveUnlessChosen() const {
        if (Chosen() == nullptr) {
            std::filesystem::remove_all(Path());
        }
    }

private:
    const char* Chosen() const {
        const char* chosen = std::getenv(variable);
        return chosen != nullptr && *chosen != '\0' ? chosen : nullptr;
    }

    const char* variable;
    std::string prefix;
};

} // namespace doorsworth::testing
