#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Log.h"

#include "AudioTestSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

class AudioDecoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallSdlWavDecoder();
        // The sink writes into this fixture, so TearDown has to put the previous one back before
        // `logged` is destroyed.
        previous = Log::SetSink(
            [this](LogChannel, std::string_view m) { logged += std::string(m) + "\n"; });
        Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        Log::SetSink(previous);
        Log::SetEchoToStderr(true);
    }
    std::string logged;
    Log::Sink previous;
};

TEST_F(AudioDecoderTest, WavAndOggDecodeToTheMixFormatAtTheirLength) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {{"wav 22050 mono", test::SineWav(22050, 0.5f)},
                          {"wav 48000 mono", test::SineWav(48000, 0.25f)},
                          {"ogg 44100 stereo", test::SineOgg(44100, 0.5f)}};
    const float lengths[] = {0.5f, 0.25f, 0.5f};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto clip = AudioDecoder::Decode(cases[i].bytes, cases[i].name);
        ASSERT_TRUE(clip) << cases[i].name << ": " << logged;
        EXPECT_NEAR(clip->Length(), lengths[i], 0.002) << cases[i].name;
        float peak = 0;
        for (float s : clip->Render())
            peak = std::max(peak, std::fabs(s));
        // Both generators peak at 0.5; the margin leaves room for resampling and lossy
        // compression.
        EXPECT_NEAR(peak, 0.5f, 0.05f) << cases[i].name;
    }
}

// Music is kept compressed and decoded as it plays; effects as 16-bit PCM at their own rate.
// However a voice reads it (in small pieces, going back to the start for a loop), a streamed
// clip gives the same samples as decoding it whole.
TEST_F(AudioDecoderTest, LongOggStreamsAndPlaysAsIfDecodedWhole) {
    const auto effect = AudioDecoder::Decode(test::SineOgg(22050, 0.5f), "effect");
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->IsStreamed());
    EXPECT_EQ(effect->SampleRate(), 22050);
    // 22050 * 0.5 is 11025 frames, which at two channels of two bytes make 44100 bytes; the margin
    // of 4096 bytes is 1024 such frames.
    EXPECT_NEAR(static_cast<double>(effect->BytesHeld()), 22050 * 0.5 * 2 * 2, 4096.0);

    const auto music = AudioDecoder::Decode(test::SineOgg(44100, 12.0f), "music");
    ASSERT_TRUE(music) << logged;
    ASSERT_TRUE(music->IsStreamed());
    EXPECT_NEAR(music->Length(), 12.0f, 0.01f);
    // Stereo floats take 8 bytes a frame, so dividing by 8 asks for less than one byte held per
    // frame.
    EXPECT_LT(music->BytesHeld(), music->Frames() * 2 * sizeof(float) / 8);
    const std::vector<float> whole = music->Render();
    float peak = 0;
    for (float s : whole)
        peak = std::max(peak, std::fabs(s));
    EXPECT_NEAR(peak, 0.5f, 0.05f);

    auto cursor = music->OpenCursor();
    // Zeroed, so that what the cursor mixes in can be compared with `whole` sample for sample. The
    // two sides are interleaved, hence the offset of `at * 2` below.
    std::vector<float> pieces(whole.size(), 0.0f);
    for (std::size_t at = 0; at < music->Frames(); at += 1000) {
        const std::size_t n = std::min<std::size_t>(1000, music->Frames() - at);
        cursor->MixInto(pieces.data() + at * 2, at, n, 1.0f);
    }
    EXPECT_EQ(pieces, whole);
    std::vector<float> again(2000, 0.0f);
    cursor->MixInto(again.data(), 0, 1000, 1.0f); // the loop goes back to the start
    EXPECT_TRUE(std::equal(again.begin(), again.end(), whole.begin()));
}

TEST_F(AudioDecoderTest, WhatDoesNotDecodeGivesNothingAndALogLine) {
    std::vector<unsigned char> ogg = test::SineOgg(44100, 0.2f);
    std::vector<unsigned char> truncatedOgg(ogg.begin(), ogg.begin() + 60);
    std::vector<unsigned char> wav = test::SineWav(22050, 0.2f);
    std::vector<unsigned char> badWav(wav.begin(), wav.begin() + 20);
    // A data chunk that claims 4 GB: SDL would allocate all of it before reading a byte.
    std::vector<unsigned char> hugeWav = wav;
    const auto data =
        std::search(hugeWav.begin(), hugeWav.end(), std::begin("data"), std::begin("data") + 4);
    ASSERT_NE(data, hugeWav.end());
    std::fill(data + 4, data + 8, 0xFF);
    // A data chunk of no bytes at all.
    std::vector<unsigned char> silentWav(hugeWav.begin(), data + 8);
    std::fill(silentWav.end() - 4, silentWav.end(), 0);
    const std::vector<unsigned char> noise = {'h', 'e', 'l', 'l', 'o'};
    const std::pair<const char*, std::vector<unsigned char>> cases[] = {
        {"truncated.ogg", truncatedOgg}, {"truncated.wav", badWav}, {"claims-4-GB.wav", hugeWav},
        {"no-sound.wav", silentWav},     {"noise.ogg", noise},      {"empty", {}}};
    for (const auto& [name, bytes] : cases) {
        logged.clear();
        EXPECT_FALSE(AudioDecoder::Decode(bytes, name)) << name;
        EXPECT_NE(logged.find(name), std::string::npos) << name << " not logged: " << logged;
    }
    EXPECT_FALSE(AudioDecoder::DecodeFile("/nonexistent/file.ogg"));
}

TEST(AudioClipTest, MonoFeedsBothSidesAndBadFormatsAreRefused) {
    const float mono[] = {0.25f, -0.5f};
    auto clip = AudioClip::FromSamples("m", AudioClip::MIX_RATE, 1, mono);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Render(), (std::vector<float>{0.25f, 0.25f, -0.5f, -0.5f}));
    // There is no fixture here, so the echo is switched off and on by hand.
    Log::SetEchoToStderr(false);
    EXPECT_FALSE(AudioClip::FromSamples("bad", 0, 1, mono));
    // A broken header's rate of a few hertz would resample to thousands of times its size.
    EXPECT_FALSE(AudioClip::FromSamples("bad", 2, 1, mono));
    EXPECT_FALSE(AudioClip::FromSamples("bad", 44100, 0, mono));
    Log::SetEchoToStderr(true);
}

} // namespace
} // namespace engine
