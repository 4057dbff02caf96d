#pragma once

namespace engine {

// Defined by engine_sdl; only the SDL build and its tests call these.

// Starts the audio of the SDL build: installs the WAV decoder and, when a device can be had,
// the SDL backend in AudioEngine; under the dummy driver or with no device the null backend
// stays, with a log line. Returns whether a device plays.
bool StartSdlAudio();
// Installs the SDL_LoadWAV decoder alone (tools and tests that decode without a device).
void InstallSdlWavDecoder();

} // namespace engine
