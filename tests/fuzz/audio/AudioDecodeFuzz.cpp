#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Log.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

// Sound files as the game loads them (Ogg Vorbis by libvorbisfile, WAV by SDL): refused with a
// log line, or a clip of one or two channels at a real rate whose every sample, played at the
// mixing rate, is a finite number.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        engine::Log::SetEchoToStderr(false);
        engine::InstallSdlWavDecoder();
        return true;
    }();
    (void)ready;
    const auto clip = engine::AudioDecoder::Decode(std::span(data, size), "fuzz.ogg");
    if (!clip)
        return 0;
    if (clip->Channels() < 1 || clip->Channels() > 2 || clip->SampleRate() < 1)
        std::abort();
    // A long clip is only opened: rendering minutes of sound is no faster way to find faults.
    if (clip->Frames() > 2 * engine::AudioClip::MIX_RATE)
        return 0;
    const std::vector<float> mixed = clip->Render();
    if (mixed.size() != clip->Frames() * engine::AudioClip::MIX_CHANNELS)
        std::abort();
    for (const float sample : mixed)
        if (!std::isfinite(sample))
            std::abort();
    return 0;
}
