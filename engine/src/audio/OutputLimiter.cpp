#include "engine/audio/OutputLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Linear(float db) {
    return std::pow(10.0f, db / 20.0f);
}

// The one-pole factor that covers about two thirds of a step in `seconds`.
float Smoothing(float seconds, int sampleRate) {
    const float frames = std::max(1.0f, seconds * static_cast<float>(sampleRate));
    return std::exp(-1.0f / frames);
}

} // namespace

OutputLimiter::OutputLimiter(int sampleRate, const Settings& settings)
    : threshold_(Linear(settings.thresholdDb)),
      ceiling_(std::max(Linear(settings.ceilingDb), Linear(settings.thresholdDb) * 1.0001f)),
      attack_(Smoothing(settings.attackSeconds, sampleRate)),
      release_(Smoothing(settings.releaseSeconds, sampleRate)),
      holdFrames_(static_cast<int>(settings.holdSeconds * static_cast<float>(sampleRate))) {}

float OutputLimiter::SoftKnee(float sample) const {
    const float size = std::fabs(sample);
    if (size <= threshold_) {
        return sample;
    }
    if (std::isnan(size)) {
        return 0.0f; // a broken decode must not poison the whole output
    }
    // tanh leaves the knee with slope 1, so the curve has no corner, and stays below 1.
    const float room = ceiling_ - threshold_;
    const float bent = threshold_ + room * std::tanh((size - threshold_) / room);
    return std::copysign(std::min(bent, std::nextafter(ceiling_, 0.0f)), sample);
}

void OutputLimiter::Process(std::span<float> stereo) {
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        float& left = stereo[i];
        float& right = stereo[i + 1];
        float peak = std::fmax(std::fabs(left), std::fabs(right));
        if (std::isnan(peak)) {
            peak = 0.0f; // the knee silences it; the envelope must not keep it
        }
        if (peak >= envelope_) {
            envelope_ = peak;
            held_ = holdFrames_;
        } else if (held_ > 0) {
            --held_;
        } else {
            envelope_ = peak + (envelope_ - peak) * release_;
        }
        // The envelope falls smoothly, so the gain may follow it straight back up; a cut eases
        // in. Under the threshold the wanted gain is exactly 1 and so is the gain.
        const float wanted = envelope_ > threshold_ ? threshold_ / envelope_ : 1.0f;
        gain_ = wanted < gain_ ? wanted + (gain_ - wanted) * attack_ : wanted;
        if (gain_ != 1.0f) {
            left *= gain_;
            right *= gain_;
        }
        left = SoftKnee(left);
        right = SoftKnee(right);
    }
}

} // namespace engine
