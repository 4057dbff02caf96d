#pragma once

#include <memory>

namespace engine {

// What can shake in the player's hands: the device's own vibration motor (phones) and the
// rumble motors of connected gamepads. Main thread only.
class Haptics {
public:
    // The haptics of this run: the SDL backend while the application runs, else one that has
    // neither a motor nor a pad. Never null.
    static Haptics& Instance();
    // Replaces the haptics (the SDL backend at start, tests a RecordingHaptics); nullptr goes
    // back to the one without motors.
    static void SetInstance(std::unique_ptr<Haptics> haptics);

    virtual ~Haptics() = default;
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    // One short vibration of the device itself; nothing where it has no motor.
    virtual void VibrateDevice() = 0;
    // Rumbles every connected gamepad that can, for `milliseconds`, the two motors at strengths
    // from 0 to 1. True when at least one pad rumbled.
    virtual bool RumbleGamepads(float lowFrequency, float highFrequency, int milliseconds) = 0;

protected:
    Haptics() = default;
};

} // namespace engine
