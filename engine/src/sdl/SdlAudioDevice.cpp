/*
 * Gives the engine its sound through SDL in two separate ways: a decoder that turns WAV bytes into
 * float clips, and an output device whose callback has the engine mix straight into SDL's buffer.
 * StartSdlAudio installs the decoder first and then tries the device, so WAV clips decode even
 * when nothing can play them. On success the engine receives the device as its backend; on failure
 * it gets a null one. Mixing runs on SDL's audio thread, which reaches the engine through the
 * callback's userdata pointer.
 */
#include "sdl/SdlAudioDevice.h"

#include "sdl/QuietStderr.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Log.h"

#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace engine {

namespace {

// SDL allocates what a WAV's chunks declare before it reads them, so a damaged header that claims
// 4 GB would be allocated. Every chunk must fit in the bytes there are.
bool ChunksFit(std::span<const unsigned char> bytes) {
    constexpr std::size_t RIFF_HEADER = 12;
    constexpr std::size_t CHUNK_HEADER = 8;
    if (bytes.size() < RIFF_HEADER) {
        return false;
    }
    // The loop condition keeps a whole header in range, so the subtraction below cannot wrap.
    // Fewer than 8 bytes left at the end are ignored.
    for (std::size_t at = RIFF_HEADER; at + CHUNK_HEADER <= bytes.size();) {
        const std::size_t size = std::size_t{bytes[at + 4]} | std::size_t{bytes[at + 5]} << 8 |
                                 std::size_t{bytes[at + 6]} << 16 |
                                 std::size_t{bytes[at + 7]} << 24;
        // In a 100-byte file with a 16-byte chunk at 12, the next header is at 36 and may claim at
        // most 100 - 36 - 8 = 56 bytes.
        if (size > bytes.size() - at - CHUNK_HEADER) {
            return false;
        }
        // RIFF pads a chunk of odd size with one byte that its size does not count.
        at += CHUNK_HEADER + size + (size & 1);
    }
    return true;
}

// Returns null, after logging why, at the first step that fails. Once SDL has loaded the file, its
// buffer has to be freed on every way out.
std::shared_ptr<AudioClip> DecodeWav(std::span<const unsigned char> bytes,
                                     const std::string& name) {
    if (!ChunksFit(bytes)) {
        Log::Error("Audio: " + name +
                   " is a damaged WAV: its chunks claim more than the file holds");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 hands `rw` to SDL, which closes it whether or not the load succeeds.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &format, &buffer, &length)) {
        Log::Error("Audio: " + name + " does not decode as WAV: " + SDL_GetError());
        return nullptr;
    }
    if (length == 0 || buffer == nullptr) {
        Log::Error("Audio: " + name + " is a WAV without any sound");
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // To float at the file's own rate and channels; the clip resamples to the mix rate.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS,
                          format.channels, format.freq) < 0) {
        Log::Error("Audio: " + name + " has a WAV format SDL cannot convert: " + SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer must have room for the largest intermediate result,
    // `len_mult` times the input, and not just for the source bytes.
    std::vector<Uint8> work(static_cast<std::size_t>(length) *
                            static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Error("Audio: " + name + " failed to convert: " + SDL_GetError());
        return nullptr;
    }
    // 1000 bytes of 16-bit samples become 2000 bytes of float, which is 500 samples counted over
    // all channels. Data that is already float keeps its length.
    const int bytesOut = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
    std::span<const float> samples(reinterpret_cast<const float*>(work.data()),
                                   static_cast<std::size_t>(bytesOut) / sizeof(float));
    return AudioClip::FromSamples(name, format.freq, format.channels, samples);
}

} // namespace

void InstallSdlWavDecoder() {
    AudioDecoder::SetWavDecoder(DecodeWav);
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioEngine& engine) {
    // Without a sound card the libraries under SDL print a page of their own errors; the game
    // says it once, below, and plays on silently.
    std::string problem;
    std::string driver;
    SDL_AudioDeviceID device = 0;
    {
        const sdl::QuietStderr quiet;
        // The subsystem is started only if nobody has done so yet.
        if (!(SDL_WasInit(SDL_INIT_AUDIO) & SDL_INIT_AUDIO) &&
            SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            problem = std::string("no audio driver works (") + SDL_GetError() + ")";
        } else {
            const char* current = SDL_GetCurrentAudioDriver();
            driver = current ? current : "none";
            // These drivers open successfully without any sound card, so they must be turned away
            // by name.
            if (driver == "dummy" || driver == "disk") {
                Log::Plain("Audio: driver \"" + driver + "\" has no device; the game runs silent");
                return nullptr;
            }
            SDL_AudioSpec want{};
            want.freq = AudioClip::MIX_RATE;
            want.format = AUDIO_F32SYS;
            want.channels = AudioClip::MIX_CHANNELS;
            // Counted in frames: at 48 kHz a callback covers about 21 ms. A larger value delays
            // sounds more, a smaller one leaves Mix less time.
            want.samples = 1024;
            want.callback = Callback;
            want.userdata = &engine;
            SDL_AudioSpec have{};
            // No changes allowed: SDL converts our float stereo to the device's own format.
            device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
            if (device == 0) {
                problem = "no sound device through \"" + driver + "\" (" + SDL_GetError() + ")";
            }
        }
    }
    if (device == 0) {
        Log::Warning("Audio: " + problem + "; the game runs silent");
        return nullptr;
    }
    // SDL opens devices paused; the callback starts being called for sound only from here on.
    SDL_PauseAudioDevice(device, 0);
    Log::Plain("Audio: playing through \"" + driver + "\"");
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(device));
}

// Closing waits for a running callback to finish, so the engine is not mixed into by this device
// afterwards.
SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);
}

std::string SdlAudioDevice::Name() const {
    return std::string("sdl:") + SDL_GetCurrentAudioDriver();
}

// `length` is in bytes: 1024 stereo frames arrive as 8192 bytes, or 2048 floats.
void SdlAudioDevice::Callback(void* userdata, Uint8* stream, int length) {
    std::span<float> out(reinterpret_cast<float*>(stream),
                         static_cast<std::size_t>(length) / sizeof(float));
    // The audio thread never looks up the current engine context: it mixes its own engine.
    static_cast<AudioEngine*>(userdata)->Mix(out);
}

bool StartSdlAudio() {
    InstallSdlWavDecoder();
    AudioEngine& engine = AudioEngine::Instance();
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(engine);
    if (!device) {
        engine.SetBackend(nullptr);
        return false;
    }
    engine.SetBackend(std::move(device));
    return true;
}

} // namespace engine
