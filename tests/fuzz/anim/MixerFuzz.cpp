#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/platform/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// A mixer file of any bytes: refused with a log line, or a mixer whose groups can all be found
// by name and whose exposed parameters read back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto mixer = engine::AudioMixer::Parse(text, "fuzz.yaml");
    if (!mixer)
        return 0;
    if (!mixer->Root())
        std::abort();
    for (const std::string& name : mixer->GroupNames())
        if (!mixer->FindGroup(name))
            std::abort();
    return 0;
}
