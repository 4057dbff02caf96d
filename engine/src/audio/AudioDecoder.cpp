/*
 * Turns the bytes of a sound file into an AudioClip, telling the format by its leading bytes and
 * not by the file name. Ogg Vorbis is decoded here, into PCM when short and kept compressed when
 * long. WAV goes to a decoder set at run time through SetWavDecoder, which has to happen before
 * the first WAV arrives. Input that cannot be opened, recognised or decoded as Ogg is logged and
 * gives null.
 */
#include "engine/audio/AudioDecoder.h"

#include "audio/OggMemory.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

AudioDecoder::Decoder& WavDecoder() {
    // Created on first use, so it can be set even while other static objects are being built. It
    // is empty until then.
    static AudioDecoder::Decoder decoder;
    return decoder;
}

bool StartsWith(std::span<const unsigned char> bytes, std::size_t at, const char* magic) {
    const std::size_t n = std::strlen(magic);
    // The length test comes first, so input shorter than the magic gives false without being read
    // past its end.
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, magic, n) == 0;
}

// Longer than this, a sound is kept compressed and decoded as it plays (music); shorter, as
// 16-bit PCM (effects).
constexpr double STREAM_SECONDS = 10.0;

} // namespace

std::shared_ptr<AudioClip> AudioDecoder::DecodeOgg(std::span<const unsigned char> bytes,
                                                   const std::string& name) {
    OggMemory file{bytes};
    OggVorbis_File vorbis;
    if (ov_open_callbacks(&file, &vorbis, nullptr, 0, OggMemory::CALLBACKS) != 0) {
        Log::Error("Audio: " + name + " is not an Ogg Vorbis stream");
        return nullptr;
    }
    const vorbis_info* info = ov_info(&vorbis, -1);
    const int channels = info ? std::min(info->channels, AudioClip::MIX_CHANNELS) : 0;
    const int rate = info ? static_cast<int>(info->rate) : 0;
    const ogg_int64_t total = ov_pcm_total(&vorbis, -1);
    // At 44100 Hz, 441000 frames are exactly 10 seconds and are decoded now; one frame more is
    // streamed. If the total is unknown, ov_pcm_total returns a negative value and the sound is
    // decoded in full.
    const bool stream = rate > 0 && total > 0 && static_cast<double>(total) / rate > STREAM_SECONDS;
    std::vector<std::int16_t> pcm;
    if (!stream && total > 0) {
        pcm.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(channels));
    }
    int section = 0;
    bool failed = false;
    bool decoded = false;
    for (;;) {
        float** samples = nullptr;
        const long frames = ov_read_float(&vorbis, &samples, 4096, &section);
        if (frames == OV_HOLE) {
            continue; // a gap in the stream: skip it, keep the rest
        }
        if (frames < 0) {
            // A hard error discards the whole sound, including what was decoded before it.
            failed = true;
            break;
        }
        if (frames == 0) {
            break;
        }
        // Tells a stream that gave audio from one that opened but held none, which is refused
        // below.
        decoded = true;
        if (stream) {
            break; // the first packets decode: the rest is decoded as it plays
        }
        // A chained stream may change its channel count; keep the first section's layout.
        const vorbis_info* now = ov_info(&vorbis, section);
        const int have = now ? now->channels : channels;
        for (long f = 0; f < frames; ++f) {
            for (int c = 0; c < channels; ++c) {
                const float v = samples[std::min(c, have - 1)][f];
                pcm.push_back(static_cast<std::int16_t>(
                    std::clamp(std::lround(v * 32768.0f), long{-32768}, long{32767})));
            }
        }
    }
    // Ahead of both the failure and the success returns, so the decoder's memory is freed on each
    // path.
    ov_clear(&vorbis);
    if (failed || !decoded || channels < 1) {
        Log::Error("Audio: " + name + " does not decode as Ogg Vorbis");
        return nullptr;
    }
    if (stream) {
        // The bytes are copied because the span belongs to the caller, while the clip goes on
        // reading them as it plays.
        return AudioClip::Streamed(
            name, rate, channels, static_cast<std::size_t>(total),
            std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end()));
    }
    return AudioClip::FromPcm16(name, rate, channels, std::move(pcm));
}

std::shared_ptr<AudioClip> AudioDecoder::Decode(std::span<const unsigned char> bytes,
                                                const std::string& name) {
    if (StartsWith(bytes, 0, "OggS")) {
        return DecodeOgg(bytes, name);
    }
    // RIFF is a container for several formats. Its four-byte size follows the tag, so the form
    // name that marks a WAV starts at byte 8.
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) {
        if (!WavDecoder()) {
            Log::Error("Audio: no WAV decoder installed for " + name);
            return nullptr;
        }
        return WavDecoder()(bytes, name);
    }
    Log::Error("Audio: " + name + " is neither Ogg Vorbis nor WAV");
    return nullptr;
}

std::shared_ptr<AudioClip> AudioDecoder::DecodeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Audio: cannot open " + path);
        return nullptr;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    // The path doubles as the clip's name. An empty file matches no magic and is reported as an
    // unknown format.
    return Decode(bytes, path);
}

// Replaces the decoder set before. An empty one makes Decode refuse WAV again.
void AudioDecoder::SetWavDecoder(Decoder decoder) {
    WavDecoder() = std::move(decoder);
}

bool AudioDecoder::HasWavDecoder() {
    return static_cast<bool>(WavDecoder());
}

} // namespace engine
