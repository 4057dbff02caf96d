#include "engine/anim/AnimationClip.h"
#include "engine/platform/Log.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// A clip file of any bytes: refused with a log line or read into a clip that samples safely.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto clip = engine::AnimationClip::Parse(text, "fuzz.yaml");
    if (!clip)
        return 0;
    if (!std::isfinite(clip->Length()) || clip->Length() < 0.0f)
        std::abort();
    for (const engine::AnimationCurve& curve : clip->Curves())
        for (const float t : {-1.0f, 0.0f, 0.25f, clip->Length(), clip->Length() + 1.0f})
            (void)curve.Sample(t);
    return 0;
}
