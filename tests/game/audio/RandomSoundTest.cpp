/*
 * Checks how sets of random clips draw and play, and two components that play from such sets. A
 * test plays through a set or a component, then reads the plays the fixture has recorded: clip
 * name, scale, loop and one-shot flags, mixer group. SetUp puts one AudioSource on a "Speaker"
 * object, and the sets made directly in the tests are bound to that source or, for the silent
 * cases, to none.
 */
#include "audio/RandomSound.h"
#include "audio/AudioFixture.h"
#include "audio/PlayRandomSound.h"
#include "audio/SoundPlayer.h"

#include <gtest/gtest.h>

#include <map>

namespace doorsworth {
namespace {

using testing::AudioFixture;

class RandomSoundTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        holder = &engine::GameObject::Create("Speaker", engine::SceneManager::CreateScene("Test"));
        source = &holder->AddComponent<engine::AudioSource>();
    }

    engine::GameObject* holder = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(RandomSoundTest, EveryClipOncePerRoundAndNeverTwiceInARow) {
    RandomSound set(MakeClips("step", 3), source, 0.5f);
    EXPECT_EQ(set.Count(), 3);
    for (int i = 0; i < 60; ++i) {
        set.PlayNextRandomSound();
    }
    const auto played = PlayedClips();
    ASSERT_EQ(played.size(), 60u);
    // The 60 plays are cut into 20 rounds of three. Three different names within three plays mean
    // that each clip came exactly once.
    for (std::size_t round = 0; round < 60; round += 3) {
        std::map<std::string, int> seen;
        for (std::size_t i = round; i < round + 3; ++i) {
            ++seen[played[i]];
        }
        EXPECT_EQ(seen.size(), 3u) << "round from play " << round;
    }
    // Full rounds alone would still allow a repeat where two rounds meet, such as a, b, c and then
    // c, a, b, so all neighbours are compared.
    for (std::size_t i = 1; i < played.size(); ++i) {
        EXPECT_NE(played[i], played[i - 1]) << "play " << i;
    }
    EXPECT_EQ(Plays()[0].scale, 0.5f);
    EXPECT_TRUE(Plays()[0].oneShot);
    EXPECT_EQ(set.Count(), 3) << "drawing does not shrink the set";
}

TEST_F(RandomSoundTest, OneClipPlaysEveryTime) {
    const auto only = MakeClip("only");
    RandomSound set({only}, source);
    // With a single clip a repeat cannot be avoided, so the clip has to come again each time
    // instead of falling silent.
    for (int i = 0; i < 4; ++i) {
        set.PlayNextRandomSound();
    }
    EXPECT_EQ(PlayedClips(), std::vector<std::string>(4, "only"));
}

TEST_F(RandomSoundTest, NoClipsOrNoSourceIsSilent) {
    RandomSound empty({}, source);
    empty.PlayNextRandomSound();
    empty.PlayLoopingSound();
    RandomSound unbound(MakeClips("x", 2), engine::Weak<engine::AudioSource>());
    unbound.PlayNextRandomSound();
    RandomSound orphan(MakeClips("y", 2), source);
    // The set keeps its link to the source while the object goes away, and the frame lets the
    // destruction finish. From here on holder and source must not be used, so the checks go
    // through orphan.
    engine::GameObject::Destroy(*holder);
    harness->Step();
    orphan.PlayNextRandomSound();
    EXPECT_TRUE(Plays().empty());
    EXPECT_FALSE(orphan.IsPlaying());
    orphan.ForceStop();
}

TEST_F(RandomSoundTest, LoopingSoundBecomesTheSourcesClipUntilStopped) {
    RandomSound set(MakeClips("tick", 2), source);
    set.PlayLoopingSound();
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_TRUE(Plays()[0].loop);
    EXPECT_FALSE(Plays()[0].oneShot);
    EXPECT_EQ(source->Clip()->Name(), Plays()[0].clip);
    StepSeconds(5.0);
    EXPECT_TRUE(set.IsPlaying());
    set.ForceStop();
    EXPECT_FALSE(set.IsPlaying());
}

TEST_F(RandomSoundTest, PlayRandomSoundUsesItsOwnSource) {
    auto& player = holder->AddComponent<PlayRandomSound>();
    // Fields from data are in place before the component wakes; here they come after, so the
    // set made at creation is empty.
    player.PlayNextRandomSound();
    EXPECT_TRUE(Plays().empty());

    auto& other =
        engine::GameObject::Create("Other", *engine::SceneManager::GetSceneByName("Test"));
    // Kept inactive while the fields are filled in, so that the component wakes with its clips and
    // source in place.
    other.SetActive(false);
    auto& configured = other.AddComponent<PlayRandomSound>();
    configured.clips = MakeClips("creak", 2);
    configured.source = source;
    other.SetActive(true);
    configured.PlayNextRandomSound();
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip.rfind("creak", 0), 0u);
}

TEST_F(RandomSoundTest, SoundPlayerFallsBackOnTheFirstEffectSource) {
    AudioManager& audio = AudioManager::Instance();
    auto& player = holder->AddComponent<SoundPlayer>();
    player.soundPool2 = MakeClips("pool", 2);
    player.PlayRandomSoundFromPool2();
    player.PlaySound(MakeClip("single"));
    ASSERT_EQ(Plays().size(), 2u);
    EXPECT_EQ(Plays()[1].clip, "single");
    // The test never set this field, so the player has filled it in itself.
    EXPECT_EQ(player.source.Get(), audio.SfxSource1());
    EXPECT_EQ(Plays()[0].group, "SFX");

    // The pool's set is made once: a later change of the list is not heard.
    player.soundPool2 = {MakeClip("late")};
    for (int i = 0; i < 4; ++i) {
        player.PlayRandomSoundFromPool2();
    }
    for (const auto& play : Plays()) {
        EXPECT_NE(play.clip, "late");
    }
    player.PlayRandomSoundFromPool1(); // an empty pool plays nothing
    // Two plays from the start and four from the loop make six; the empty pool adds none.
    EXPECT_EQ(Plays().size(), 6u);
}

} // namespace
} // namespace doorsworth
