/*
 * Holds a sound either as 16-bit samples or as Ogg Vorbis bytes decoded during playback, and mixes
 * it into stereo output at MIX_RATE. The factory functions fill one of the two stores, and
 * OpenCursor picks the cursor that reads it. Both cursors hand a sample reader to Resample, which
 * converts the rate and adds to what the output already holds. A cursor refers to its clip without
 * owning it, so the clip must outlive the cursor.
 */
#include "engine/audio/AudioClip.h"

#include "audio/OggMemory.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Below this no real recording exists; a header that claims it is broken, and resampling it
// to the mix rate would ask for tens of gigabytes.
constexpr int MIN_SAMPLE_RATE = 1000;
constexpr float PCM_SCALE = 32768.0f;

// Clamps while the value is still a long, before narrowing. A sample of 1.0 scales to 32768, one
// past the largest 16-bit value, and becomes 32767; -1.0 fits exactly as -32768.
std::int16_t ToPcm16(float sample) {
    return static_cast<std::int16_t>(
        std::clamp(std::lround(sample * PCM_SCALE), long{-32768}, long{32767}));
}

// Adds mixing frames [from, from + frames) of a clip of `sourceFrames` frames at `rate` into
// `out` (each side times its gain), reading source samples through `sample(frame, channel)`
// (channel 0 or 1), which may fail (false: nothing more can be read). Linear interpolation: plenty
// for effects and music at these rates, and exact at the mixing rate.
template <class Sample>
void Resample(float* out, std::size_t from, std::size_t frames, const float (&gain)[2], int rate,
              std::size_t sourceFrames, Sample sample) {
    // Source frames per mixing frame. A clip at half of MIX_RATE has step 0.5, so mixing frame 3
    // reads position 1.5, halfway between source frames 1 and 2.
    const double step = static_cast<double>(rate) / AudioClip::MIX_RATE;
    for (std::size_t k = 0; k < frames; ++k) {
        // Worked out from the absolute frame number rather than summed up, so consecutive blocks
        // join without a seam or growing rounding error.
        const double at = static_cast<double>(from + k) * step;
        const auto i = static_cast<std::size_t>(at);
        if (i >= sourceFrames)
            return;
        // The last source frame is its own neighbour, which holds its value instead of reading
        // past the end.
        const std::size_t j = std::min(i + 1, sourceFrames - 1);
        const auto t = static_cast<float>(at - static_cast<double>(i));
        for (int c = 0; c < AudioClip::MIX_CHANNELS; ++c) {
            float a = 0.0f;
            float b = 0.0f;
            // On failure the rest of the output keeps what was there before, such as other voices
            // or silence.
            if (!sample(i, c, a) || !sample(j, c, b))
                return;
            out[k * 2 + static_cast<std::size_t>(c)] += (a + (b - a) * t) * gain[c];
        }
    }
}

} // namespace

// Keeps no position of its own, so blocks may be asked for in any order at the same cost.
class AudioClip::PcmCursor : public Cursor {
public:
    explicit PcmCursor(const AudioClip& clip) : clip_(clip) {}

    using Cursor::MixInto;
    void MixInto(float* out, std::size_t from, std::size_t frames, float left,
                 float right) override {
        const float gain[2] = {left, right};
        const std::int16_t* pcm = clip_.pcm_.data();
        const auto channels = static_cast<std::size_t>(clip_.channels_);
        Resample(out, from, frames, gain, clip_.rate_, clip_.sourceFrames_,
                 [&](std::size_t frame, int c, float& value) {
                     const std::size_t channel = std::min(static_cast<std::size_t>(c),
                                                          channels - 1); // mono feeds both sides
                     value = static_cast<float>(pcm[frame * channels + channel]) / PCM_SCALE;
                     return true;
                 });
    }

private:
    const AudioClip& clip_;
};

// Decodes ahead into a ring of STREAM_RING_FRAMES frames, dropping what has been played; a jump
// backwards (a loop) or far ahead seeks.
class AudioClip::VorbisCursor : public Cursor {
public:
    // Dereferences clip.ogg_, so it is meant for streamed clips alone; OpenCursor checks that
    // first.
    explicit VorbisCursor(const AudioClip& clip)
        : clip_(clip), file_{std::span<const unsigned char>(clip.ogg_->data(), clip.ogg_->size())},
          channels_(static_cast<std::size_t>(clip.channels_)) {
        // If opening fails, open_ stays false, Hold gives nothing and the cursor adds no sound.
        // The flag also tells the destructor whether there is a decoder to clear.
        open_ = ov_open_callbacks(&file_, &vorbis_, nullptr, 0, OggMemory::CALLBACKS) == 0;
        ring_.resize(STREAM_RING_FRAMES * channels_);
    }
    ~VorbisCursor() override {
        if (open_)
            ov_clear(&vorbis_);
    }
    // vorbis_ keeps the address of file_ as its data source, so a copy would read through another
    // cursor's member.
    VorbisCursor(const VorbisCursor&) = delete;
    VorbisCursor& operator=(const VorbisCursor&) = delete;

    using Cursor::MixInto;
    void MixInto(float* out, std::size_t from, std::size_t frames, float left,
                 float right) override {
        const float gain[2] = {left, right};
        Resample(out, from, frames, gain, clip_.rate_, clip_.sourceFrames_,
                 [&](std::size_t frame, int c, float& value) {
                     if (!Hold(frame))
                         return false;
                     const std::size_t channel =
                         std::min(static_cast<std::size_t>(c), channels_ - 1);
                     // Copied out at once, because the next call to Hold may shift or refill the
                     // ring.
                     value = ring_[(frame - start_) * channels_ + channel];
                     return true;
                 });
    }

private:
    // Makes the ring hold `frame`; false when the stream cannot give it.
    bool Hold(std::size_t frame) {
        // The ring holds source frames from start_ up to, but not including, start_ + count_.
        if (frame >= start_ && frame < start_ + count_)
            return true;
        if (!open_)
            return false;
        // A target less than one ring length past the held frames is reached by decoding on. With
        // a full ring of R frames from 0, frames R to 2R - 1 are decoded and 2R seeks.
        if (frame < start_ || frame >= start_ + count_ + STREAM_RING_FRAMES) {
            if (ov_pcm_seek(&vorbis_, static_cast<ogg_int64_t>(frame)) != 0)
                return false;
            // After a seek the decoder's next output is exactly this frame, so the ring starts
            // again there, empty.
            start_ = frame;
            count_ = 0;
        }
        while (frame >= start_ + count_) {
            if (count_ == STREAM_RING_FRAMES) {
                // Keep the frame before the one asked for: interpolation reads pairs.
                const std::size_t keep = frame > start_ ? frame - 1 : start_;
                // With a full ring of R frames from 0 and frame R wanted, keep is R - 1 and R - 1
                // frames are dropped. One frame stays at the front; Resample needs it because it
                // reads the pair again for the second channel.
                const std::size_t drop = std::min(keep - start_, count_);
                std::memmove(ring_.data(), ring_.data() + drop * channels_,
                             (count_ - drop) * channels_ * sizeof(float));
                start_ += drop;
                count_ -= drop;
                // Without freed room the next read could take no frames and the loop would never
                // get further.
                if (drop == 0)
                    return false;
            }
            float** pcm = nullptr;
            int section = 0;
            // May return fewer frames than asked for, hence the loop. The samples lie in the
            // decoder's own buffers, one per channel, and last only until the next read, so they
            // are interleaved into the ring below.
            const long got = ov_read_float(&vorbis_, &pcm,
                                           static_cast<int>(STREAM_RING_FRAMES - count_), &section);
            if (got == OV_HOLE)
                continue; // a gap in the stream: skip it, keep the rest
            // Zero is the end of the stream and the other negative values are errors; frames
            // already in the ring stay usable.
            if (got <= 0)
                return false;
            // A chained stream may change its channel count; keep the first section's layout.
            const vorbis_info* info = ov_info(&vorbis_, section);
            const std::size_t have = info ? static_cast<std::size_t>(info->channels) : channels_;
            for (long f = 0; f < got; ++f) {
                float* to = ring_.data() + (count_ + static_cast<std::size_t>(f)) * channels_;
                // A section with fewer channels repeats its last one, so mono fills both sides of
                // a stereo clip, and surplus channels are ignored.
                for (std::size_t c = 0; c < channels_; ++c)
                    to[c] = pcm[std::min(c, have - 1)][f];
            }
            count_ += static_cast<std::size_t>(got);
        }
        return true;
    }

    const AudioClip& clip_;
    OggMemory file_;
    OggVorbis_File vorbis_{};
    bool open_ = false;
    std::size_t channels_;
    std::vector<float> ring_;
    std::size_t start_ = 0; // source frame at the ring's front
    std::size_t count_ = 0; // frames held
};

// frames_ is the length at the mixing rate, rounded down so that the last frame still falls inside
// the source. 1000 source frames at half of MIX_RATE make 2000, and at three times MIX_RATE 333.
// The rate must not be zero, which the factory functions check first.
AudioClip::AudioClip(std::string name, int rate, int channels, std::size_t sourceFrames)
    : name_(std::move(name)), rate_(rate), channels_(channels), sourceFrames_(sourceFrames),
      frames_(rate == MIX_RATE ? sourceFrames
                               : static_cast<std::size_t>(std::floor(
                                     static_cast<double>(sourceFrames) * MIX_RATE / rate))) {}

AudioClip::~AudioClip() = default;

// Keeps the first MIX_CHANNELS channels and drops the others without mixing them in, so
// six-channel input keeps channels 0 and 1.
std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                                  std::span<const float> interleaved) {
    if (sampleRate < MIN_SAMPLE_RATE || channels < 1) {
        Log::Error("Audio: " + name + " has no valid sample rate or channel count");
        return nullptr;
    }
    const auto in = static_cast<std::size_t>(channels);
    const std::size_t kept = std::min<std::size_t>(in, MIX_CHANNELS);
    // Whole frames only: 7 values in 2 channels give 3 frames and the last value is left out.
    const std::size_t frames = interleaved.size() / in;
    std::vector<std::int16_t> pcm(frames * kept);
    for (std::size_t f = 0; f < frames; ++f) {
        for (std::size_t c = 0; c < kept; ++c)
            pcm[f * kept + c] = ToPcm16(interleaved[f * in + c]);
    }
    return FromPcm16(std::move(name), sampleRate, static_cast<int>(kept), std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::FromPcm16(std::string name, int sampleRate, int channels,
                                                std::vector<std::int16_t> interleaved) {
    // More channels than MIX_CHANNELS are refused here, not trimmed, because the samples are
    // stored exactly as they come.
    if (sampleRate < MIN_SAMPLE_RATE || channels < 1 || channels > MIX_CHANNELS) {
        Log::Error("Audio: " + name + " has no valid sample rate or channel count");
        return nullptr;
    }
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), sampleRate, channels, frames));
    clip->pcm_ = std::move(interleaved);
    clip->pcm_.shrink_to_fit();
    return clip;
}

// Nothing is decoded here. The length is taken from the caller and bounds what Resample reads; the
// compressed bytes are shared with whoever else holds them.
std::shared_ptr<AudioClip>
AudioClip::Streamed(std::string name, int sampleRate, int channels, std::size_t sourceFrames,
                    std::shared_ptr<const std::vector<std::uint8_t>> ogg) {
    if (sampleRate < MIN_SAMPLE_RATE || channels < 1 || !ogg) {
        Log::Error("Audio: " + name + " has no valid sample rate or channel count");
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(
        new AudioClip(std::move(name), sampleRate, std::min(channels, MIX_CHANNELS), sourceFrames));
    clip->ogg_ = std::move(ogg);
    return clip;
}

std::size_t AudioClip::BytesHeld() const {
    // For a streamed clip this is the compressed size; the rings of its open cursors are not
    // counted.
    return ogg_ ? ogg_->size() : pcm_.size() * sizeof(std::int16_t);
}

// Each call makes a cursor with its own decoder and ring, so one clip can sound several times at
// once at different positions.
std::unique_ptr<AudioClip::Cursor> AudioClip::OpenCursor() const {
    if (ogg_)
        return std::make_unique<VorbisCursor>(*this);
    return std::make_unique<PcmCursor>(*this);
}

std::vector<float> AudioClip::Render() const {
    // Must start as silence, since MixInto adds to the buffer.
    std::vector<float> out(frames_ * MIX_CHANNELS, 0.0f);
    OpenCursor()->MixInto(out.data(), 0, frames_, 1.0f);
    return out;
}

} // namespace engine
