/*
 * Drives the audio manager through scene loads, room and door events and direct calls, then checks
 * its sources, the mixer levels and the plays recorded by the null backend. Time passes by
 * stepping frames, so a fade can be examined at its middle and after its end. The timings relied
 * on are a cross-fade of 1 s and a fade-out of 0.5 s. Tests that need room clips publish the room
 * table before the event or scene load that uses it.
 */
#include "audio/AudioFixture.h"
#include "audio/AudioMenus.h"

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

namespace doorsworth {
namespace {

using testing::AudioFixture;

class AudioManagerTest : public AudioFixture {
protected:
    // The music once a cross-fade (1 s) has surely ended.
    void SettleMusic() { StepSeconds(1.5); }

    // 99 is a marker that no test expects: if the parameter is not found and `db` stays untouched,
    // the caller's comparison fails as well.
    float Mixer(const char* parameter) {
        float db = 99.0f;
        EXPECT_TRUE(AudioManager::Instance().MasterMixer()->GetFloat(parameter, db));
        return db;
    }
};

TEST_F(AudioManagerTest, InstanceIsTheTemplateObjectKeptAcrossScenes) {
    ASSERT_TRUE(harness->LoadScene("MainMenu"));
    AudioManager& audio = AudioManager::Instance();
    EXPECT_EQ(audio.Object().Name(), "AudioManager");
    EXPECT_EQ(&audio.Object().OwnerScene(), &engine::SceneManager::KeptScene());
    ASSERT_NE(audio.SfxSource1(), nullptr);
    ASSERT_NE(audio.SfxSource2(), nullptr);
    ASSERT_NE(audio.MusicSource(), nullptr);
    EXPECT_NE(audio.SfxSource1(), audio.SfxSource2());
    ASSERT_NE(audio.MasterMixer(), nullptr);
    ASSERT_NE(audio.SoundGroup(), nullptr);
    ASSERT_NE(audio.MusicGroup(), nullptr);
    EXPECT_EQ(audio.SoundGroup()->Name(), "SFX");
    EXPECT_EQ(audio.SfxSource2()->OutputAudioMixerGroup()->Name(), "SFX");
    EXPECT_EQ(audio.MusicGroup()->Name(), "Music");
    ASSERT_NE(audio.Menus(), nullptr);
    EXPECT_NE(audio.Menus()->GetAmbienceClip(), nullptr);

    ASSERT_TRUE(harness->LoadScene("Boss"));
    harness->Step();
    // Comparing addresses shows that the single scene load neither destroyed nor replaced the
    // manager.
    EXPECT_EQ(&AudioManager::Instance(), &audio);
}

TEST_F(AudioManagerTest, StoredVolumesReachTheMixerOneFrameAfterStartUp) {
    struct Case {
        bool stored;
        float music;
        float sfx;
    };
    for (const Case c : {Case{false, 0.0f, 0.0f}, Case{true, -12.5f, -30.0f}}) {
        SCOPED_TRACE(c.stored ? "stored" : "nothing stored");
        // Starts each case from empty preferences, so the first one really has nothing stored and
        // expects 0 dB for both.
        Prefs::Instance().DeleteAll();
        if (c.stored) {
            Prefs::Instance().SetFloat("musicVol", c.music);
            Prefs::Instance().SetFloat("sfxVol", c.sfx);
        }
        AudioManager& audio = AudioManager::Instance();
        // -50 differs from the expected levels of both cases, so a volume that never reached the
        // mixer cannot pass unnoticed.
        audio.MasterMixer()->SetFloat("musicVol", -50.0f);
        audio.MasterMixer()->SetFloat("sfxVol", -50.0f);
        audio.Init();
        // Still the old level right after Init; the stored one arrives with the next step.
        EXPECT_EQ(Mixer("musicVol"), -50.0f);
        harness->Step();
        EXPECT_EQ(Mixer("musicVol"), c.music);
        EXPECT_EQ(Mixer("sfxVol"), c.sfx);
        // The exposed parameters are the groups' levels in dB.
        EXPECT_EQ(audio.MusicGroup()->VolumeDecibels(), c.music);
        EXPECT_EQ(audio.SoundGroup()->VolumeDecibels(), c.sfx);
    }
}

TEST_F(AudioManagerTest, RoomRangeChangesEveryEightRoomsAndRepeatsEvery32) {
    // The range is room / 8 % 4: room 149 gives 18, and 18 % 4 = 2. For -1 integer division rounds
    // towards zero, which gives range 0.
    const std::pair<int, int> cases[] = {{0, 0},  {7, 0},  {8, 1},  {15, 1}, {16, 2},  {23, 2},
                                         {24, 3}, {31, 3}, {32, 0}, {40, 1}, {149, 2}, {-1, 0}};
    for (const auto& [room, range] : cases) {
        EXPECT_EQ(AudioManager::RoomRangeIndex(room), range) << "room " << room;
    }
}

TEST_F(AudioManagerTest, EachSceneAndStretchOfRoomsHasItsTrack) {
    RoomResources& rooms = PublishRoomTable();
    AudioManager& audio = AudioManager::Instance();
    ASSERT_TRUE(harness->LoadScene("MainMenu"));
    SettleMusic();
    const auto menuMusic = audio.Menus()->GetAmbienceClip();
    EXPECT_EQ(audio.MusicSource()->Clip(), menuMusic);
    EXPECT_TRUE(audio.MusicSource()->isPlaying());
    EXPECT_TRUE(audio.MusicSource()->Loop());
    EXPECT_EQ(audio.MusicSource()->OutputAudioMixerGroup()->Name(), "Music");

    ASSERT_TRUE(harness->LoadScene("Game"));
    SettleMusic();
    EXPECT_EQ(audio.MusicSource()->Clip(), rooms.GameAmbienceClips[0]);

    auto& hub = GameEventManager::Instance();
    const struct {
        int room;
        int track;
    } walk[] = {{3, 0}, {8, 1}, {20, 2}, {31, 3}, {32, 0}, {9, 1}, {0, 0}};
    // The walk begins in the stretch already playing, then moves up through the ranges, wraps at
    // 32, and ends with two jumps to lower rooms.
    for (const auto& step : walk) {
        hub.DispatchCurrentRoomTransitionCompleted(step.room);
        SettleMusic();
        EXPECT_EQ(audio.MusicSource()->Clip(), rooms.GameAmbienceClips[step.track])
            << "room " << step.room;
        EXPECT_TRUE(audio.MusicSource()->isPlaying());
        EXPECT_EQ(audio.MusicSource()->Volume(), 1.0f);
    }
    // The replaced sources are gone: the object keeps its template's source and one more.
    EXPECT_EQ(audio.Object().GetComponents<engine::AudioSource>().size(), 1u);

    // A room of the current stretch starts no cross-fade.
    engine::AudioSource* playing = audio.MusicSource();
    // The walk ended in room 0, and room 5 is in the same stretch of 0 to 7. A cross-fade would
    // bring a further source onto the object, which the count below would show.
    hub.DispatchCurrentRoomTransitionCompleted(5);
    harness->Step();
    EXPECT_EQ(audio.MusicSource(), playing);
    EXPECT_EQ(audio.Object().GetComponents<engine::AudioSource>().size(), 1u);
}

TEST_F(AudioManagerTest, CrossFadeFollowsTheGameClock) {
    AudioManager& audio = AudioManager::Instance();
    harness->Step();
    engine::AudioSource* old = audio.MusicSource();
    old->SetClip(MakeClip("old"));
    old->SetVolume(0.6f);
    old->Play();
    const auto next = MakeClip("next");
    audio.PlayTrack(next);

    // Halfway through the 1 s fade the old source has gone from 0.6 to 0.3 and the new one from 0
    // to 0.5. MusicSource() names the old one until the fade is over.
    StepSeconds(0.5);
    ASSERT_EQ(audio.MusicSource(), old);
    EXPECT_NEAR(old->Volume(), 0.3f, 0.02f);
    engine::AudioSource* incoming = audio.Object().GetComponent<engine::AudioSource>();
    ASSERT_NE(incoming, nullptr);
    EXPECT_EQ(incoming->Clip(), next);
    EXPECT_NEAR(incoming->Volume(), 0.5f, 0.02f);
    EXPECT_TRUE(incoming->Loop());
    EXPECT_EQ(incoming->OutputAudioMixerGroup(), audio.MusicGroup());

    // Paused: the game clock stands still and so does the fade.
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(2.0);
    EXPECT_NEAR(incoming->Volume(), 0.5f, 0.02f);
    engine::Time::SetTimeScale(1.0f);

    // 0.5 s before the pause and 0.6 s after it make 1.1 s of game time, just past the end of the
    // fade.
    StepSeconds(0.6);
    EXPECT_EQ(audio.MusicSource(), incoming);
    EXPECT_EQ(incoming->Volume(), 1.0f);
    EXPECT_TRUE(incoming->isPlaying());
    // The sources are counted one frame after the swap, when the old one must be gone.
    harness->Step();
    EXPECT_EQ(audio.Object().GetComponents<engine::AudioSource>().size(), 1u)
        << "the old music source is destroyed";
}

TEST_F(AudioManagerTest, UnloadingASceneFadesOutOnceExceptTheTransitionScreen) {
    AudioManager& audio = AudioManager::Instance();
    ASSERT_TRUE(harness->LoadScene("TransitionScreen"));
    engine::AudioSource* music = audio.MusicSource();
    // The test runs for 2.25 s, longer than MakeClip's default of 2 s. With 10 s the clip cannot
    // run out by itself and look like a fade.
    music->SetClip(MakeClip("tune", 10.0f));
    music->SetVolume(0.8f);
    music->Play();

    ASSERT_TRUE(harness->LoadScene("Boss")); // unloads the transition screen
    StepSeconds(1.0);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(audio.IsMusicFadingOut());

    ASSERT_TRUE(harness->LoadScene("BossKnight")); // unloads "Boss"
    EXPECT_TRUE(audio.IsMusicFadingOut());
    StepSeconds(0.25);
    // Half of 0.8 after 0.25 s, so the whole fade-out takes 0.5 s.
    EXPECT_NEAR(music->Volume(), 0.4f, 0.03f);
    // A second unload during the fade starts no second fade.
    ASSERT_TRUE(harness->LoadScene("Boss"));
    StepSeconds(0.5);
    EXPECT_FALSE(audio.IsMusicFadingOut());
    EXPECT_FALSE(music->isPlaying());
    // A second fade begun at about 0.4 and restoring its own starting level would leave the source
    // at 0.4.
    EXPECT_EQ(music->Volume(), 0.8f) << "a fade-out leaves the source at its former volume";
    EXPECT_NE(music->Clip(), nullptr);
    StepSeconds(0.5);
    EXPECT_EQ(music->Volume(), 0.8f);
}

TEST_F(AudioManagerTest, ATrackStoppedByAFadeIsNotRestartedBySameTrack) {
    AudioManager& audio = AudioManager::Instance();
    ASSERT_TRUE(harness->LoadScene("MainMenu"));
    SettleMusic();
    ASSERT_TRUE(audio.MusicSource()->isPlaying());
    ASSERT_TRUE(harness->LoadScene("Boss"));
    StepSeconds(1.0);
    ASSERT_FALSE(audio.MusicSource()->isPlaying());
    // The stopped source still holds the menu clip, so the menu asks for the track that is already
    // set. No cross-fade starts and the music stays silent.
    ASSERT_TRUE(harness->LoadScene("MainMenu"));
    SettleMusic();
    EXPECT_FALSE(audio.MusicSource()->isPlaying());
    EXPECT_EQ(audio.Object().GetComponents<engine::AudioSource>().size(), 1u);
}

TEST_F(AudioManagerTest, BossScenesPlayTheirOwnMusicAndTheLastIsNotFaded) {
    BossAudioTable bosses;
    for (const char* name :
         {"BossSkull", "BossKnight", "BossBear", "BossButler", "BossMaestro", "BossTwin"}) {
        bosses.fights.push_back({name, MakeClip(std::string(name) + "Music")});
    }
    // Published before the scene loads below, which choose their music from it.
    BossAudioTable::SetMain(&bosses);
    AudioManager& audio = AudioManager::Instance();
    ASSERT_TRUE(harness->LoadScene("Boss"));

    // With a boss table open the main menu is not looked at.
    ASSERT_TRUE(harness->LoadScene("MainMenu"));
    SettleMusic();
    EXPECT_FALSE(audio.MusicSource()->isPlaying());

    ASSERT_TRUE(harness->LoadScene("Boss"));
    ASSERT_TRUE(harness->LoadScene("BossBear", engine::LoadSceneMode::Additive));
    SettleMusic();
    // Index 2 is "BossBear" and index 5 below is "BossTwin", by the order of the names above.
    EXPECT_EQ(audio.MusicSource()->Clip(), bosses.fights[2].musicClip);
    EXPECT_TRUE(audio.FadeOutAtUnload());

    ASSERT_TRUE(harness->LoadScene("BossTwin", engine::LoadSceneMode::Additive));
    SettleMusic();
    EXPECT_EQ(audio.MusicSource()->Clip(), bosses.fights[5].musicClip);
    EXPECT_FALSE(audio.FadeOutAtUnload());
    engine::SceneManager::UnloadSceneAsync("BossTwin");
    engine::SceneManager::UnloadSceneAsync("BossBear");
    // Carries out the two queued unloads now, so the next check sees their effect without a frame
    // in between.
    engine::SceneManager::FlushRequests();
    EXPECT_FALSE(audio.IsMusicFadingOut());
    // Twice the length of a fade-out, so one that had started would have stopped the music by now.
    StepSeconds(1.0);
    EXPECT_TRUE(audio.MusicSource()->isPlaying());

    // The next load sets the fade again.
    ASSERT_TRUE(harness->LoadScene("Boss"));
    EXPECT_TRUE(audio.FadeOutAtUnload());
    ASSERT_TRUE(harness->LoadScene("TransitionScreen"));
    EXPECT_TRUE(audio.IsMusicFadingOut());
}

TEST_F(AudioManagerTest, AValidDoorPlaysTheStingOfItsSideAndRange) {
    RoomResources& rooms = PublishRoomTable();
    AudioManager& audio = AudioManager::Instance();
    harness->Step();
    // Drops whatever was recorded during start-up, so the plays counted below come from the door
    // events.
    ClearPlays();
    const struct {
        Door door;
        int room;
        const RoomResources::Clips& clips;
        // The index follows the room ranges: room 31 gives 3, and room 40 gives 40 / 8 % 4 = 1.
        int index;
    } cases[] = {{Door::Left, 0, rooms.CorrectLeftClips, 0},
                 {Door::Right, 8, rooms.CorrectRightClips, 1},
                 {Door::Left, 31, rooms.CorrectLeftClips, 3},
                 {Door::Right, 40, rooms.CorrectRightClips, 1}};
    for (const auto& c : cases) {
        GameEventManager::Instance().DispatchCorrectDoorSelected(c.door, c.room);
    }
    // An ASSERT, because the loop below indexes four records. No frame is stepped after the
    // events, so the stings are recorded during the dispatch itself, in order.
    ASSERT_EQ(Plays().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Plays()[i].clip, cases[i].clips[cases[i].index]->Name()) << "case " << i;
        EXPECT_TRUE(Plays()[i].oneShot);
        EXPECT_EQ(Plays()[i].scale, 1.0f);
        EXPECT_EQ(Plays()[i].group, "SFX");
    }
    EXPECT_EQ(audio.SfxSource1()->isPlaying(), true);
    EXPECT_FALSE(audio.SfxSource2()->isPlaying());
}

TEST_F(AudioManagerTest, WithoutItsTemplateTheAudioObjectIsSilentButThere) {
    // The old harness has to go first: a plain assignment would build the new one while the old
    // one still existed.
    harness.reset();
    harness = std::make_unique<engine::Harness>(DOORSWORTH_TEST_DATA_DIR "/boot");
    RegisterAudioComponents();
    AudioManager& audio = AudioManager::Instance();
    EXPECT_EQ(audio.Object().Name(), "AudioManager");
    EXPECT_EQ(audio.MusicSource(), nullptr);
    // With no music source, these calls and the door event must all be harmless.
    audio.Init();
    audio.PlayTrack(MakeClip("lost"));
    audio.FadeOutMusic();
    GameEventManager::Instance().DispatchCorrectDoorSelected(Door::Left, 0);
    // Long enough for a cross-fade and a fade-out to run their full course, had either been
    // started.
    StepSeconds(3.5);
    EXPECT_EQ(&AudioManager::Instance(), &audio);
}

} // namespace
} // namespace doorsworth
