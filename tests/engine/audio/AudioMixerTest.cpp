/*
 * Checks that mixer files parse into a tree of groups whose volumes are set in decibels through
 * exposed names, and that bad input is refused. One small YAML text serves the tests of reading,
 * writing and cutting short; the failing files stand in a table of their own. Tests that expect
 * complaints turn the echo to stderr off and on again themselves, as there is no fixture to do it.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

// Doors has no exposed name and hangs below SFX, so it shows what the volumes of its parents do to
// a group.
constexpr const char* MIXER = R"(
groups:
  - name: Master
  - {name: Music, parent: Master}
  - {name: SFX, parent: Master, volume: -6}
  - {name: Doors, parent: SFX}
exposed:
  - {name: musicVol, group: Music}
  - {name: sfxVol, group: SFX}
  - {name: masterVol, group: Master}
)";

TEST(AudioMixerTest, ExposedParametersReadAndWriteGroupVolumesInDecibels) {
    auto mixer = AudioMixer::Parse(MIXER, "test");
    ASSERT_TRUE(mixer);
    float db = 1;
    ASSERT_TRUE(mixer->GetFloat("sfxVol", db));
    EXPECT_EQ(db, -6.0f);
    ASSERT_TRUE(mixer->GetFloat("musicVol", db));
    EXPECT_EQ(db, 0.0f);
    EXPECT_TRUE(mixer->SetFloat("musicVol", -10.5f));
    mixer->GetFloat("musicVol", db);
    EXPECT_EQ(db, -10.5f);
    EXPECT_EQ(mixer->FindGroup("Music")->VolumeDecibels(), -10.5f);

    // Gains multiply down the tree.
    mixer->SetFloat("masterVol", -6.0f);
    // Master and SFX at -6 dB each add up to -12 dB, and 10^(-12/20) is 0.2512.
    EXPECT_NEAR(mixer->FindGroup("Doors")->EffectiveGain(), 0.2512f, 1e-3);
    mixer->SetFloat("sfxVol", -80.0f);
    EXPECT_EQ(mixer->FindGroup("Doors")->EffectiveGain(), 0.0f);
}

TEST(AudioMixerTest, UnknownParametersAreRefusedAndLeaveTheOutputAlone) {
    auto mixer = AudioMixer::Parse(MIXER, "test");
    Log::SetEchoToStderr(false);
    float db = 3.0f;
    EXPECT_FALSE(mixer->GetFloat("voiceVol", db));
    EXPECT_EQ(db, 3.0f);
    EXPECT_FALSE(mixer->SetFloat("voiceVol", -3.0f));
    // NaN is refused too; the read below still finds the 0 dB that Music began with.
    EXPECT_FALSE(mixer->SetFloat("musicVol", std::nanf("")));
    Log::SetEchoToStderr(true);
    mixer->GetFloat("musicVol", db);
    EXPECT_EQ(db, 0.0f);
}

TEST(AudioMixerTest, DecibelConversions) {
    EXPECT_EQ(AudioMixer::DecibelsToLinear(0), 1.0f);
    EXPECT_NEAR(AudioMixer::DecibelsToLinear(-6.0206f), 0.5f, 1e-4);
    EXPECT_EQ(AudioMixer::DecibelsToLinear(-80), 0.0f);
    EXPECT_EQ(AudioMixer::DecibelsToLinear(-200), 0.0f);
    EXPECT_NEAR(AudioMixer::LinearToDecibels(0.5f), -6.0206f, 1e-3);
    EXPECT_EQ(AudioMixer::LinearToDecibels(0.0f), -80.0f);
    // 20 * log10(0.0001) is -80, right on the floor that silence also gets.
    EXPECT_EQ(AudioMixer::LinearToDecibels(0.0001f), -80.0f);
}

TEST(AudioMixerTest, BadFilesNameTheLineAndGiveNoMixer) {
    const std::pair<const char*, const char*> cases[] = {
        {"groups: [", "test:1"},
        {"exposed: []", "needs a list of groups"},
        {"groups:\n  - name: Master\n  - {name: A, parent: Nowhere}", "test:3"},
        {"groups:\n  - name: Master\n  - name: Master", "twice"},
        {"groups:\n  - name: Master\nexposed:\n  - {name: v, group: Music}", "test:4"},
        {"groups:\n  - {name: Master, volume: loud}", "test:2"},
    };
    std::string logged;
    // Assigns rather than appends, so `logged` holds just the last message. It is a local, so the
    // sink must be replaced before the test returns.
    auto previous = Log::SetSink([&logged](LogChannel, std::string_view m) { logged = m; });
    Log::SetEchoToStderr(false);
    for (const auto& [text, expected] : cases) {
        logged.clear();
        EXPECT_FALSE(AudioMixer::Parse(text, "test")) << text;
        EXPECT_NE(logged.find(expected), std::string::npos) << text << " logged " << logged;
    }
    Log::SetSink(previous);
    Log::SetEchoToStderr(true);
}

TEST(AudioMixerTest, EveryCutOfAGoodFileIsReadOrRefused) {
    const std::string text = MIXER;
    auto previous = Log::SetSink([](LogChannel, std::string_view) {});
    Log::SetEchoToStderr(false);
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        // A cut may drop the exposed list, so the result of GetFloat does not matter; a mixer that
        // is returned must have a root, though.
        if (auto mixer = AudioMixer::Parse(text.substr(0, cut), "cut")) {
            float db = 0;
            mixer->GetFloat("musicVol", db);
            EXPECT_TRUE(mixer->Root());
        }
    }
    Log::SetSink(previous);
    Log::SetEchoToStderr(true);
}

} // namespace
} // namespace engine
