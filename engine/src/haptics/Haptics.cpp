#include "engine/haptics/Haptics.h"

#include "engine/context/EngineContext.h"

namespace engine {

namespace {

// What a run without the SDL backend has: no motor, no pad.
class NoHaptics final : public Haptics {
public:
    void VibrateDevice() override {}
    bool RumbleGamepads(float, float, int) override { return false; }
};

// The haptics of the current engine context.
struct HapticsSlot {
    std::unique_ptr<Haptics> haptics;
};
std::unique_ptr<Haptics>& Slot() {
    return EngineContext::Current().State().Get<HapticsSlot>().haptics;
}

} // namespace

Haptics& Haptics::Instance() {
    auto& haptics = Slot();
    if (!haptics) {
        haptics = std::make_unique<NoHaptics>();
    }
    return *haptics;
}

void Haptics::SetInstance(std::unique_ptr<Haptics> haptics) {
    Slot() = std::move(haptics);
}

} // namespace engine
