#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound, immutable once made and shared by every source and voice that plays it and by the
// resource cache. Held as little as it can be: an effect as 16-bit PCM at its own rate and
// channel count (one or two), a long piece (music) as its compressed Ogg Vorbis bytes, decoded
// while it plays through a small ring of frames per voice. Either way it plays in the mixing
// format (MIX_RATE Hz, stereo, float): a Cursor turns it into that as it goes, resampling
// linearly and feeding a mono sound to both sides.
class AudioClip {
public:
    static constexpr int MIX_RATE = 48000;
    static constexpr int MIX_CHANNELS = 2;
    // Decoded Vorbis frames a streaming voice keeps ahead.
    static constexpr std::size_t STREAM_RING_FRAMES = 8192;

    // Keeps interleaved float samples of any rate and channel count (1 or more; channels beyond
    // two are dropped) as 16-bit PCM. Null, with a log line, for a rate or channel count below 1.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                  std::span<const float> interleaved);
    // 16-bit interleaved PCM of 1 or 2 channels, taken as it is.
    static std::shared_ptr<AudioClip> FromPcm16(std::string name, int sampleRate, int channels,
                                                std::vector<std::int16_t> interleaved);
    // A clip decoded as it plays from Ogg Vorbis bytes that decode (checked by the caller) to
    // `sourceFrames` frames at the rate and channels given.
    static std::shared_ptr<AudioClip>
    Streamed(std::string name, int sampleRate, int channels, std::size_t sourceFrames,
             std::shared_ptr<const std::vector<std::uint8_t>> ogg);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    // In mixing frames (at MIX_RATE), as the clip plays.
    std::size_t Frames() const { return frames_; }
    float Length() const { return static_cast<float>(Frames()) / MIX_RATE; }
    int SampleRate() const { return rate_; }
    int Channels() const { return channels_; }
    bool IsStreamed() const { return ogg_ != nullptr; }
    // Bytes the clip holds: its PCM, or its compressed stream.
    std::size_t BytesHeld() const;

    // Where one voice has got to in a clip; used by one thread at a time.
    class Cursor {
    public:
        virtual ~Cursor() = default;
        // Adds the clip's mixing frames [from, from + frames) into `out` (interleaved stereo,
        // frames * 2 samples), the left side times `left`, the right times `right`; frames past
        // the end add nothing.
        virtual void MixInto(float* out, std::size_t from, std::size_t frames, float left,
                             float right) = 0;
        void MixInto(float* out, std::size_t from, std::size_t frames, float gain) {
            MixInto(out, from, frames, gain, gain);
        }
    };
    // The clip must outlive the cursor.
    std::unique_ptr<Cursor> OpenCursor() const;

    // The whole clip in the mixing format (tests and tools).
    std::vector<float> Render() const;

private:
    AudioClip(std::string name, int rate, int channels, std::size_t sourceFrames);

    class PcmCursor;
    class VorbisCursor;

    std::string name_;
    int rate_;
    int channels_;
    std::size_t sourceFrames_;
    std::size_t frames_;
    std::vector<std::int16_t> pcm_;
    std::shared_ptr<const std::vector<std::uint8_t>> ogg_;
};

} // namespace engine
