#include "core/Utf8.h"
#include "loc/Loc.h"
#include "loc/LocFile.h"

#include <engine/platform/Log.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

// Both readers take any bytes. The game's reader gives UTF-8 text whatever the bytes; what the
// editor's reader made, its writer must give back as a file that reads the same again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const doorsworth::LocTable game = doorsworth::Loc::ParseTable(text, "fuzz");
    for (const auto& [tag, value] : game.Entries()) {
        if (tag.find('\t') != std::string::npos || value.find('\r') != std::string::npos ||
            !doorsworth::Utf8::IsValid(tag) || !doorsworth::Utf8::IsValid(value)) {
            __builtin_trap();
        }
    }

    const doorsworth::LocTable editor = doorsworth::LocFile::ParseData(text);
    const std::string saved = doorsworth::LocFile::Serialise(editor);
    const doorsworth::LocTable reread = doorsworth::LocFile::ParseData(saved);
    if (!(reread == editor)) {
        __builtin_trap();
    }
    return 0;
}
