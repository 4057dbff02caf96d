#pragma once

#include "engine/haptics/Haptics.h"

#include <vector>

namespace engine {

// Counts device vibrations and keeps every rumble asked for, so that tests can read them.
// `padsCanRumble` says what RumbleGamepads answers.
class RecordingHaptics : public Haptics {
public:
    struct Rumble {
        float lowFrequency;
        float highFrequency;
        int milliseconds;
    };

    void VibrateDevice() override { ++deviceVibrations; }
    bool RumbleGamepads(float lowFrequency, float highFrequency, int milliseconds) override {
        rumbles.push_back({lowFrequency, highFrequency, milliseconds});
        return padsCanRumble;
    }

    int deviceVibrations = 0;
    std::vector<Rumble> rumbles;
    bool padsCanRumble = true;
};

} // namespace engine
