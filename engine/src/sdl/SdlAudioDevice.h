#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <memory>

namespace engine {

class AudioEngine;

// The sound card through SDL: our own callback mixes every voice in float at 48 kHz stereo;
// SDL converts to whatever the device wants.
class SdlAudioDevice : public AudioBackend {
public:
    // Opens the default output device. Null (with a log line) under the dummy or disk driver
    // or when no device opens: the caller keeps the null backend then.
    // Its thread mixes `engine`, which must outlive the device (the engine owns it).
    static std::unique_ptr<SdlAudioDevice> Open(AudioEngine& engine);
    ~SdlAudioDevice() override;

    std::string Name() const override;
    bool PullsSamples() const override { return true; }

private:
    explicit SdlAudioDevice(SDL_AudioDeviceID device) : device_(device) {}
    static void Callback(void* userdata, Uint8* stream, int length);

    SDL_AudioDeviceID device_;
};

} // namespace engine
