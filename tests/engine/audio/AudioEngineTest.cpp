/*
 * Checks the audio engine's mixing and voice lifetimes without a sound device. Some tests call Mix
 * and read the interleaved stereo samples, others move time on through Update or Time::BeginFrame
 * and ask which voices still play. The null backend's recorder shows which plays were started and,
 * on request, the output. Constant-valued clips make the expected level a simple product of
 * volumes, whatever the position in the clip.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/context/EngineContext.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Values that 16-bit PCM holds exactly (multiples of 1/32768) keep the sums below exact.
std::shared_ptr<AudioClip> Constant(const char* name, float value, float seconds) {
    // Zero seconds give an empty sample list, which NothingPlaysWithoutAClip relies on.
    std::vector<float> samples(static_cast<std::size_t>(seconds * AudioClip::MIX_RATE), value);
    return AudioClip::FromSamples(name, AudioClip::MIX_RATE, 1, samples);
}

class AudioEngineTest : public ::testing::Test {
protected:
    // First, so that it is the last to go.
    EngineContext::Scope context;

    // Mixes a single stereo frame and returns its left sample. Each call also moves the voices on
    // by that frame.
    float MixOne() {
        std::vector<float> out(2);
        audio.Mix(out);
        return out[0];
    }
    AudioEngine& audio = AudioEngine::Instance();
};

TEST_F(AudioEngineTest, VoicesAddUpScaledByVolumeScaleAndGroup) {
    auto mixer = AudioMixer::Create("m");
    auto sfx = mixer->AddGroup("SFX");
    mixer->Expose("sfxVol", "SFX");
    const auto owner = audio.NewOwner();
    audio.Play(owner, Constant("a", 0.25f, 1), 0.5f, 1.0f, false, false, sfx);
    audio.Play(owner, Constant("b", 0.25f, 1), 0.5f, 0.5f, false, true, sfx);
    // The owner's volume of 0.5 applies to both voices and each has its own scale: 0.25 x 0.5 x 1
    // + 0.25 x 0.5 x 0.5 = 0.1875. Raising the owner's volume to 1 doubles that to 0.375, so it
    // reaches voices already playing.
    EXPECT_NEAR(MixOne(), 0.25f * 0.5f + 0.25f * 0.25f, 1e-6);
    audio.SetOwnerVolume(owner, 1.0f);
    EXPECT_NEAR(MixOne(), 0.25f + 0.125f, 1e-6);
    // About -6.02 dB is a factor of one half, so 0.375 falls to 0.1875. At -80 dB the plain factor
    // would be 0.0001, but the group is expected to be exactly silent.
    mixer->SetFloat("sfxVol", -6.0206f);
    EXPECT_NEAR(MixOne(), 0.1875f, 1e-4);
    mixer->SetFloat("sfxVol", -80.0f);
    EXPECT_EQ(MixOne(), 0.0f);

    const auto& plays = audio.Recorder()->Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].clip, "b");
    EXPECT_EQ(plays[1].group, "SFX");
    // The volume as it was at the start, 0.5 x 0.5; the later SetOwnerVolume does not alter the
    // record.
    EXPECT_FLOAT_EQ(plays[1].volume, 0.25f);
    EXPECT_TRUE(plays[1].oneShot);
}

TEST_F(AudioEngineTest, OutputStaysUnderFullScaleAndVoicesEndWithTheirClip) {
    const auto owner = audio.NewOwner();
    for (int i = 0; i < 4; ++i) {
        audio.Play(owner, Constant("loud", 0.5f, 0.01f), 1, 1, false, true, nullptr);
    }
    const float first = MixOne(); // the voices add up to twice full scale
    // Above the 0.5 of a single voice, so the sum is held below 1 without being turned down to the
    // level of one clip.
    EXPECT_GT(first, 0.7f);
    EXPECT_LT(first, 1.0f);
    // One second of stereo, far beyond the 0.01 s clips, so every voice reaches its end.
    std::vector<float> rest(AudioClip::MIX_RATE * 2);
    audio.Mix(rest);
    EXPECT_LT(*std::ranges::max_element(rest), 1.0f);
    EXPECT_EQ(audio.VoiceCount(), 0);
    EXPECT_FALSE(audio.IsOwnerPlaying(owner));
}

TEST_F(AudioEngineTest, PanPlacesAVoiceWithEqualPowerAndTheCentreIsUnchanged) {
    struct Case {
        float pan;
        float left;
        float right;
    };
    // 0.25 on both sides unpanned; the power of the two sides together stays 2 x 0.25².
    const float a = 0.25f;
    // Equal power here means left = a√2 cos(t) and right = a√2 sin(t) with t = (pan + 1)π/4. For
    // pan -0.5, t is π/8, giving 0.35355 x 0.92388 = 0.32664 and 0.35355 x 0.38268 = 0.13530. Pan
    // 3 is expected to act as 1.
    for (const Case c : {Case{0.0f, a, a}, Case{-1.0f, a * std::sqrt(2.0f), 0.0f},
                         Case{1.0f, 0.0f, a * std::sqrt(2.0f)}, Case{-0.5f, 0.32664f, 0.13530f},
                         Case{3.0f, 0.0f, a * std::sqrt(2.0f)}}) {
        // The 0.1 s clip of the previous case has hardly begun, and would otherwise add to this
        // one.
        audio.Reset();
        const auto voice =
            audio.Play(audio.NewOwner(), Constant("c", a, 0.1f), 1, 1, false, true, nullptr, c.pan);
        std::vector<float> out(2);
        audio.Mix(out);
        EXPECT_NEAR(out[0], c.left, 1e-4) << c.pan;
        EXPECT_NEAR(out[1], c.right, 1e-4) << c.pan;
        EXPECT_NEAR(out[0] * out[0] + out[1] * out[1], 2 * a * a, 1e-4) << c.pan;
        audio.SetVoicePan(voice, -c.pan); // a pan changed while it plays moves it at once
        audio.Mix(out);
        // With the pan mirrored, the right side must now carry what the left did.
        EXPECT_NEAR(out[1], c.left, 1e-4) << c.pan;
    }
}

TEST_F(AudioEngineTest, TheNullBackendKeepsTheMixItWouldHavePlayed) {
    audio.Recorder()->RecordOutput(true);
    const auto owner = audio.NewOwner();
    audio.Play(owner, Constant("left", 0.25f, 0.5f), 1, 1, false, true, nullptr, -1.0f);
    for (int i = 0; i < 60; ++i) {
        Time::BeginFrame(1.0 / 60.0);
    }
    EXPECT_FALSE(audio.IsOwnerPlaying(owner)); // the query catches up with the clock
    const std::vector<float>& out = audio.Recorder()->Output();
    // 60 frames of 1/60 s make one second, two floats per sample frame; the tolerance allows one
    // stereo frame of rounding.
    ASSERT_NEAR(static_cast<double>(out.size()), AudioClip::MIX_RATE * 2.0, 2.0);
    // The index where the 0.5 s clip ends in the interleaved output. Adding 10 lands five frames
    // later, still on the left channel, the one that was sounding.
    const std::size_t half = AudioClip::MIX_RATE / 2 * 2;
    EXPECT_NEAR(out[0], 0.25f * std::sqrt(2.0f), 1e-4);
    EXPECT_EQ(out[1], 0.0f);
    EXPECT_EQ(out[half + 10], 0.0f); // silence once the clip is over
}

TEST_F(AudioEngineTest, LoopingVoicesWrapAndTheNullBackendAdvancesWithTheLoop) {
    const auto owner = audio.NewOwner();
    const auto loop = audio.Play(owner, Constant("loop", 0.1f, 0.1f), 1, 1, true, false, nullptr);
    const auto once = audio.Play(owner, Constant("once", 0.1f, 0.1f), 1, 1, false, true, nullptr);
    // Ten steps make about 0.167 s, past the 0.1 s clips: the single play is over, while the loop
    // has wrapped and stands near 0.067 s.
    for (int i = 0; i < 10; ++i) {
        audio.Update(1.0f / 60.0f);
    }
    EXPECT_TRUE(audio.IsVoicePlaying(loop));
    EXPECT_FALSE(audio.IsVoicePlaying(once));
    audio.SetVoiceLoop(loop, false);
    // Only about 0.033 s of the pass remains once looping is off, so 0.2 s takes the voice past
    // its end.
    audio.Update(0.2f);
    EXPECT_FALSE(audio.IsVoicePlaying(loop));
}

TEST_F(AudioEngineTest, WithoutADeviceVoicesFollowTheRealClockEvenWhenTheGameIsPaused) {
    Time::SetTimeScale(0.0f);
    const auto owner = audio.NewOwner();
    audio.Play(owner, Constant("sting", 0.1f, 0.5f), 1, 1, false, true, nullptr);
    // 20 frames are 0.33 s, short of the 0.5 s clip; the next 20 bring it to 0.67 s. With the time
    // scale at 0, only unscaled time can end the voice.
    for (int i = 0; i < 20; ++i) {
        Time::BeginFrame(1.0 / 60.0);
    }
    EXPECT_TRUE(audio.IsOwnerPlaying(owner));
    for (int i = 0; i < 20; ++i) {
        Time::BeginFrame(1.0 / 60.0);
    }
    EXPECT_FALSE(audio.IsOwnerPlaying(owner));
}

TEST_F(AudioEngineTest, NothingPlaysWithoutAClip) {
    // Play answers 0 when no voice starts, for a null clip as for one without samples, and the
    // recorder notes neither.
    EXPECT_EQ(audio.Play(audio.NewOwner(), nullptr, 1, 1, false, false, nullptr), 0u);
    EXPECT_EQ(audio.Play(audio.NewOwner(), Constant("empty", 0, 0), 1, 1, false, false, nullptr),
              0u);
    EXPECT_TRUE(audio.Recorder()->Plays().empty());
}

} // namespace
} // namespace engine
