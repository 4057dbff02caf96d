#include "services/InGameMessageText.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Whatever the server sends: every manifest line that passes as a plain path stays below the
// messages' folder, and every text that passes as showable holds no control byte but LF and tab.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using doorsworth::InGameMessageText;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const auto& line : InGameMessageText::Lines(bytes)) {
        if (line.empty() || line.find('\n') != std::string_view::npos) {
            __builtin_trap();
        }
        if (InGameMessageText::IsPlainPath(line) &&
            (line.front() != '/' || line.find("..") != std::string_view::npos ||
             line.find_first_of("?#") != std::string_view::npos || line.size() > 200)) {
            __builtin_trap();
        }
        for (const char c : InGameMessageText::ForLog(line)) {
            if (static_cast<unsigned char>(c) < 0x20) {
                __builtin_trap();
            }
        }
    }
    if (InGameMessageText::IsShowableText(bytes)) {
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            if ((byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7F) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
