#pragma once

#include <span>

namespace engine {

// The last stage of the mix: keeps the sum of every voice under full scale without hard
// clipping. A gain rider follows the peak envelope of the louder side (it jumps up with a peak,
// holds it a little longer than a bass note's half wave, then falls away smoothly) and pulls the
// envelope down to the threshold, easing into each cut over the attack time; the gain changes a
// small step per frame, so there is no zipper noise. A soft knee above the threshold catches what
// gets through before the rider has reacted, approaching the ceiling but never reaching it.
// Below the threshold the signal passes untouched, bit for bit. It looks no sample ahead, so it
// adds no latency.
class OutputLimiter {
public:
    struct Settings {
        float thresholdDb = -3.0f; // peaks are ridden down to here
        float ceilingDb = -1.0f;   // nothing comes out at or above this
        float attackSeconds = 0.001f;
        float holdSeconds = 0.01f;
        float releaseSeconds = 0.15f;
    };

    explicit OutputLimiter(int sampleRate) : OutputLimiter(sampleRate, Settings{}) {}
    OutputLimiter(int sampleRate, const Settings& settings);

    // Limits interleaved stereo in place.
    void Process(std::span<float> stereo);
    // Back to rest: full gain, as after a long silence.
    void Reset() {
        gain_ = 1.0f;
        envelope_ = 0.0f;
        held_ = 0;
    }

    // The rider's gain now (1 at rest).
    float Gain() const { return gain_; }
    float Ceiling() const { return ceiling_; }

private:
    float SoftKnee(float sample) const;

    float threshold_;
    float ceiling_;
    float attack_; // per-frame smoothing factors
    float release_;
    int holdFrames_;
    float envelope_ = 0.0f;
    int held_ = 0; // frames the envelope has still to hold its peak
    float gain_ = 1.0f;
};

} // namespace engine
