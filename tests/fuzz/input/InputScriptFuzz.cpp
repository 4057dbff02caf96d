#include "engine/input/InputScriptText.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

// Arbitrary bytes as a played input file. Whatever the reader accepts must come back the same
// from its own text: the recorder writes that text and the player reads it again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto first = engine::InputScriptText::Parse(text);
    for (const auto& problem : first.problems) {
        if (problem.line < 1 || problem.message.empty()) {
            std::abort();
        }
    }
    const auto again = engine::InputScriptText::Parse(engine::InputScriptText::Write(first.events));
    if (!again.problems.empty() || again.events != first.events) {
        std::abort();
    }
    return 0;
}
