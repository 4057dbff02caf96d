/*
 * Drives an AudioSource on a game object and looks at the outcome from the engine's side: voice
 * counts, mixed samples and the play records of the null backend. The harness steps frames, so
 * that clips can end and destroyed objects can go. Clips are either generated tones or named by a
 * path in a component field. The fixture keeps plain pointers to the object and its source, which
 * dangle once the object is destroyed.
 */
#include "engine/audio/AudioSource.h"
#include "engine/anim/MediaComponents.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/context/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::shared_ptr<const AudioClip> Tone(const char* name, float seconds) {
    // 0.125 is a power of two, so 16-bit PCM holds it exactly.
    std::vector<float> samples(static_cast<std::size_t>(seconds * AudioClip::MIX_RATE), 0.125f);
    return AudioClip::FromSamples(name, AudioClip::MIX_RATE, 1, samples);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterMediaComponents();
        object = &GameObject::Create("Speaker");
        source = &object->AddComponent<AudioSource>();
    }
    const std::vector<AudioBackend::PlayRecord>& Plays() {
        return AudioEngine::Instance().Recorder()->Plays();
    }

    // First, so that it is the last to go.
    EngineContext::Scope context;
    Harness harness{std::string(DOORSWORTH_TEST_DATA_DIR) + "/anim"};
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, OneShotsOverlapAndStopSilencesThemAll) {
    source->SetVolume(0.8f);
    source->PlayOneShot(Tone("a", 1), 0.5f);
    source->PlayOneShot(Tone("b", 1), 1.0f);
    EXPECT_EQ(AudioEngine::Instance().VoiceCount(), 2);
    ASSERT_EQ(Plays().size(), 2u);
    // The source's 0.8 times the 0.5 given to the call.
    EXPECT_FLOAT_EQ(Plays()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(Plays()[1].volume, 0.8f);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioEngine::Instance().VoiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayRestartsTheClipLoopingOrUntilItsEnd) {
    source->SetClip(Tone("music", 0.5f));
    source->SetLoop(true);
    source->Play();
    // A second Play replaces the first voice instead of adding one, unlike PlayOneShot.
    source->Play();
    EXPECT_EQ(AudioEngine::Instance().VoiceCount(), 1);
    harness.Step(60);
    EXPECT_TRUE(source->isPlaying());
    source->SetLoop(false);
    harness.Step(60);
    EXPECT_FALSE(source->isPlaying());
    // The record keeps the loop flag as it was at Play, though looping is off by now.
    EXPECT_TRUE(Plays()[0].loop);
}

TEST_F(AudioSourceTest, VolumeActsLiveAndADestroyedSourceFallsSilent) {
    source->SetClip(Tone("hum", 5));
    source->Play();
    source->SetVolume(0.0f);
    std::vector<float> out(2);
    AudioEngine::Instance().Mix(out);
    EXPECT_EQ(out[0], 0.0f);
    source->SetVolume(1.0f);
    AudioEngine::Instance().Mix(out);
    EXPECT_FLOAT_EQ(out[0], 0.125f);
    GameObject::Destroy(*object);
    // Destruction waits for the end of a frame, so a step is needed before the voice is gone.
    harness.Step();
    EXPECT_EQ(AudioEngine::Instance().VoiceCount(), 0);
}

TEST_F(AudioSourceTest, FieldsFromDataRouteToAMixerGroup) {
    // The text is the mixer's path with the group's name as its last part.
    ASSERT_TRUE(ComponentRegistry::SetField(*source, "output", std::string("Audio/Mixer/SFX")));
    ASSERT_TRUE(source->OutputAudioMixerGroup());
    AudioResources::Mixer("Audio/Mixer")->SetFloat("sfxVol", -6.0206f);
    source->PlayOneShot(Tone("click", 0.1f), 1.0f);
    EXPECT_EQ(Plays().back().group, "SFX");
    EXPECT_NEAR(Plays().back().volume, 0.5f, 1e-3);

    // Silences the click, so that the check of isPlaying below speaks for the garbage clip alone.
    source->Stop();
    std::string logged;
    auto previous = Log::SetSink([&](LogChannel, std::string_view m) { logged += m; });
    Log::SetEchoToStderr(false);
    ComponentRegistry::SetField(*source, "output", std::string("Audio/Mixer/Voices"));
    ComponentRegistry::SetField(*source, "clip", std::string("Audio/Garbage"));
    source->Play();
    Log::SetSink(previous);
    Log::SetEchoToStderr(true);
    // A group that is not found leaves none, rather than the SFX group set before.
    EXPECT_FALSE(source->OutputAudioMixerGroup());
    EXPECT_FALSE(source->isPlaying()); // a file that does not decode plays nothing
    EXPECT_NE(logged.find("Audio/Mixer/Voices"), std::string::npos);
    EXPECT_NE(logged.find("Audio/Garbage"), std::string::npos);
}

} // namespace
} // namespace engine
