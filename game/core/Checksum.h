#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace doorsworth {

// The checksum text that guards "prefs.sav": the 16 bytes of the file's MD5 digest read as
// UTF-8, each invalid sequence becoming U+FFFD. It is not hexadecimal; old save pairs and other
// tools hold it in this form.
class Checksum {
public:
    // Throws std::system_error when the file cannot be read.
    static std::string CheckMD5(const std::filesystem::path& filePath);
    static std::string OfBytes(std::string_view bytes);
};

} // namespace doorsworth
