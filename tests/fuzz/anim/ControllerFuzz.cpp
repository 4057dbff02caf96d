#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/platform/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// A controller file of any bytes. Clips named "Anim/Real" load (a one second clip), any other
// does not, so states with and without clips are both reached. What is accepted must hold
// together: every default and transition target names a state of its layer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    static const auto real = std::make_shared<const engine::AnimationClip>(
        "Real", 1.0f, false, std::vector<engine::AnimationCurve>{},
        std::vector<engine::AnimationEvent>{});
    const auto load = [](const std::string& path) -> std::shared_ptr<const engine::AnimationClip> {
        return path == "Anim/Real" ? real : nullptr;
    };
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto controller = engine::AnimatorController::Parse(text, "fuzz.yaml", load);
    if (!controller)
        return 0;
    for (const auto& layer : controller->Layers()) {
        const int states = static_cast<int>(layer.states.size());
        if (states == 0 || layer.defaultState < 0 || layer.defaultState >= states)
            std::abort();
        auto check = [&](const engine::AnimatorController::Transition& t) {
            if (t.target < 0 || t.target >= states)
                std::abort();
            if (!t.trigger.empty() && controller->FindTrigger(t.trigger) < 0)
                std::abort();
        };
        for (const auto& state : layer.states)
            for (const auto& t : state.transitions)
                check(t);
        for (const auto& t : layer.anyState)
            check(t);
    }
    return 0;
}
