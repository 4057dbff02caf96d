#include "engine/audio/AudioDecoder.h"

#include "engine/platform/Log.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

AudioDecoder::Decoder& WavDecoder() {
    static AudioDecoder::Decoder decoder;
    return decoder;
}

bool StartsWith(std::span<const unsigned char> bytes, std::size_t at, const char* magic) {
    const std::size_t n = std::strlen(magic);
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, magic, n) == 0;
}

struct MemoryFile {
    std::span<const unsigned char> bytes;
    std::size_t at = 0;
};

std::size_t ReadMemory(void* dest, std::size_t size, std::size_t count, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    if (size == 0) {
        return 0;
    }
    const std::size_t items = std::min(count, (file->bytes.size() - file->at) / size);
    std::memcpy(dest, file->bytes.data() + file->at, items * size);
    file->at += items * size;
    return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(file->at);
    } else if (whence == SEEK_END) {
        base = static_cast<ogg_int64_t>(file->bytes.size());
    }
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(file->bytes.size())) {
        return -1;
    }
    file->at = static_cast<std::size_t>(target);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryFile*>(source)->at);
}

} // namespace

std::shared_ptr<AudioClip> AudioDecoder::DecodeOgg(std::span<const unsigned char> bytes,
                                                   const std::string& name) {
    MemoryFile file{bytes};
    OggVorbis_File vorbis;
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    if (ov_open_callbacks(&file, &vorbis, nullptr, 0, callbacks) != 0) {
        Log::Error("Audio: " + name + " is not an Ogg Vorbis stream");
        return nullptr;
    }
    const vorbis_info* info = ov_info(&vorbis, -1);
    const int channels = info ? info->channels : 0;
    const int rate = info ? static_cast<int>(info->rate) : 0;
    std::vector<float> samples;
    int section = 0;
    bool failed = false;
    for (;;) {
        float** pcm = nullptr;
        const long frames = ov_read_float(&vorbis, &pcm, 4096, &section);
        if (frames == OV_HOLE) {
            continue; // a gap in the stream: skip it, keep the rest
        }
        if (frames < 0) {
            failed = true;
            break;
        }
        if (frames == 0) {
            break;
        }
        // A chained stream may change its channel count; keep the first section's layout.
        const vorbis_info* now = ov_info(&vorbis, section);
        const int have = now ? now->channels : channels;
        for (long f = 0; f < frames; ++f) {
            for (int c = 0; c < channels; ++c) {
                samples.push_back(pcm[std::min(c, have - 1)][f]);
            }
        }
    }
    ov_clear(&vorbis);
    if (failed || samples.empty()) {
        Log::Error("Audio: " + name + " does not decode as Ogg Vorbis");
        return nullptr;
    }
    return AudioClip::FromSamples(name, rate, channels, samples);
}

std::shared_ptr<AudioClip> AudioDecoder::Decode(std::span<const unsigned char> bytes,
                                                const std::string& name) {
    if (StartsWith(bytes, 0, "OggS")) {
        return DecodeOgg(bytes, name);
    }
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
    return Decode(bytes, path);
}

void AudioDecoder::SetWavDecoder(Decoder decoder) {
    WavDecoder() = std::move(decoder);
}

bool AudioDecoder::HasWavDecoder() {
    return static_cast<bool>(WavDecoder());
}

} // namespace engine
