#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>
#include <vector>

namespace doorsworth::inspect {

// The whole of doorsworth-inspect: parses the arguments, finds the game info (a seed, or a save
// folder read without changing it) and the room resource counts, and prints the mansion.
class InspectTool {
public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_OUTPUT_FAILED = 1;
    static constexpr int EXIT_BAD_ARGUMENTS = 2;

    // `args` without the program name; `executable` locates the assets folder when --assets is
    // not given. The JSON or the help goes to `out`, errors to `err`; a room resources file
    // that cannot be read is logged (engine::Log) and the default counts are used.
    static int Run(const std::vector<std::string_view>& args,
                   const std::filesystem::path& executable, std::ostream& out, std::ostream& err);
};

} // namespace doorsworth::inspect
