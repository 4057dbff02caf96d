#pragma once

#include "engine/haptics/Haptics.h"
#include "sdl/SdlGamepads.h"

namespace engine::sdl {

// Haptics of a desktop: the rumble motors of the pads SDL has open. A desktop has no vibration
// motor of its own, so VibrateDevice does nothing; a phone build brings its own Haptics.
class SdlHaptics final : public Haptics {
public:
    // `pads` is not owned and must outlive this (SdlInputSystem owns both).
    explicit SdlHaptics(SdlGamepads& pads) : pads_(pads) {}

    void VibrateDevice() override {}
    bool RumbleGamepads(float lowFrequency, float highFrequency, int milliseconds) override {
        return pads_.Rumble(lowFrequency, highFrequency, milliseconds);
    }

private:
    SdlGamepads& pads_;
};

} // namespace engine::sdl
