#pragma once

#include "engine/audio/AudioClip.h"

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace engine {

// Turns the bytes of an audio file into a clip. The format is told by the bytes themselves
// ("OggS" for Ogg Vorbis, "RIFF....WAVE" for WAV), not by the file name. Ogg Vorbis is decoded
// here with libvorbisfile; WAV by a decoder the SDL layer installs (SDL_LoadWAV), so that this
// library needs no SDL. Anything that does not decode gives null and a log line naming `name`.
class AudioDecoder {
public:
    using Decoder = std::function<std::shared_ptr<AudioClip>(std::span<const unsigned char>,
                                                             const std::string&)>;

    static std::shared_ptr<AudioClip> Decode(std::span<const unsigned char> bytes,
                                             const std::string& name);
    static std::shared_ptr<AudioClip> DecodeFile(const std::string& path);
    static std::shared_ptr<AudioClip> DecodeOgg(std::span<const unsigned char> bytes,
                                                const std::string& name);

    static void SetWavDecoder(Decoder decoder);
    static bool HasWavDecoder();
};

} // namespace engine
