#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace doorsworth {

// The command line of doorsworth-prefs, apart from main() so that tests can run it:
//
//     doorsworth-prefs [--saves DIR] list
//     doorsworth-prefs [--saves DIR] get KEY
//     doorsworth-prefs [--saves DIR] set KEY int|long|float|bool|string VALUE
//     doorsworth-prefs [--saves DIR] delete KEY
//
// Every change goes through QwPrefs, so the checksum file always matches. Without --saves it
// works on the player's save folder.
class PrefsTool {
public:
    // Exit codes: 0 done, 1 the key is absent or the save failed, 2 a usage error.
    static int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
    static std::filesystem::path DefaultSavesFolder();
};

} // namespace doorsworth
