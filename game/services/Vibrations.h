#pragma once

namespace doorsworth {

// Shakes the player's hands when Didoz is frightened by a wrong door, while the "vibration"
// option allows it: a phone vibrates once; on a desktop every connected pad that can rumble
// gives a short, weak rumble; Apple TV does nothing. Through engine::Haptics::Instance().
// Made by the start-up; listens on the hub from then until it is destroyed. Main thread only.
class Vibrations {
public:
    // The desktop rumble: both motors at a quarter, for an eighth of a second.
    static constexpr float RUMBLE_STRENGTH = 0.25f;
    static constexpr int RUMBLE_MILLISECONDS = 125;

    static Vibrations& Instance();
    static void Touch() { Instance(); }
    // Tests: destroys the instance (unsubscribing it) so that the next use makes a new one.
    static void ResetInstance();

    Vibrations(const Vibrations&) = delete;
    Vibrations& operator=(const Vibrations&) = delete;
    ~Vibrations();

    void OnDidozAfraid();

private:
    Vibrations();
};

} // namespace doorsworth
