/*
 * Checks that booting the game makes the audio object and that the saved music and effect volumes
 * reach the mixer one frame later.
 */
#include "audio/AudioFixture.h"
#include "startup/Boot.h"
#include "startup/Bootstrap.h"

#include <gtest/gtest.h>

namespace doorsworth {
namespace {

class StartUpAudioTest : public testing::AudioFixture {
protected:
};

TEST_F(StartUpAudioTest, StartUpMakesTheAudioObjectAndRestoresTheVolumesAFrameLater) {
    // Saved before the boot runs, so that start-up finds them.
    Prefs::Instance().SetFloat("musicVol", -7.0f);
    Prefs::Instance().SetFloat("sfxVol", -21.0f);
    Boot::ResetInstance();
    Bootstrap::InstallBootServices();
    Boot::Touch();

    engine::GameObject* object = engine::GameObject::Find("AudioManager");
    ASSERT_NE(object, nullptr);
    AudioManager& audio = AudioManager::Instance();
    EXPECT_EQ(&audio.Object(), object);
    float db = 0.0f;
    // Right after the boot the mixer still stands at 0 dB; the saved -7 may show only after the
    // step.
    ASSERT_TRUE(audio.MasterMixer()->GetFloat("musicVol", db));
    EXPECT_EQ(db, 0.0f);
    harness->Step();
    ASSERT_TRUE(audio.MasterMixer()->GetFloat("musicVol", db));
    EXPECT_EQ(db, -7.0f);
    ASSERT_TRUE(audio.MasterMixer()->GetFloat("sfxVol", db));
    EXPECT_EQ(db, -21.0f);
}

} // namespace
} // namespace doorsworth
