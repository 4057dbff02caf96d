/*
 * Starts SDL audio with the dummy driver selected and checks that StartSdlAudio answers false and
 * that the engine is on the null backend, with its recorder available.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

namespace engine {
namespace {

TEST(SdlAudioDeviceTest, DummyDriverFallsBackToTheNullBackend) {
    const testenv::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    ASSERT_EQ(SDL_Init(0), 0);
    EXPECT_FALSE(StartSdlAudio());
    EXPECT_NE(AudioEngine::Instance().Recorder(), nullptr);
    EXPECT_EQ(AudioEngine::Instance().Backend().Name(), "null");
    SDL_Quit();
}

} // namespace
} // namespace engine
