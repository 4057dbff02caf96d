/*
 * Checks that game events, menu calls and scene changes make the right sounds on the right
 * sources. The tests put player components on the audio object or on objects in a scene, give them
 * a frame, then dispatch an event through GameEventManager or call a player, and read what was
 * recorded. Clips are told apart by the prefix in their names, since which clip of a set is drawn
 * is left open. The record grows until ClearPlays, so it is cleared before the plays of a new step
 * are counted.
 */
#include "audio/AudioBoss.h"
#include "audio/AudioBridge.h"
#include "audio/AudioDecoration.h"
#include "audio/AudioDidoz.h"
#include "audio/AudioFixture.h"
#include "audio/AudioMenus.h"
#include "audio/AudioRoom.h"
#include "audio/AudioWrongDoor.h"
#include "core/UnseededRandom.h"

#include <gtest/gtest.h>

namespace doorsworth {
namespace {

using testing::AudioFixture;

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

class SoundPlayersTest : public AudioFixture {
protected:
    // The room scene open, with Didoz's and the room's players on the audio object.
    void OpenRoomScene() {
        PublishRoomTable();
        // ASSERT needs a void function, and a failure here returns from this helper only, not from
        // the test that called it.
        ASSERT_TRUE(harness->LoadScene("Game"));
        AudioManager& audio = AudioManager::Instance();
        audio.Object().AddComponent<AudioDidoz>();
        audio.Object().AddComponent<AudioRoom>();
        // Gives the new components their first frame. Whatever loading and starting have played is
        // then dropped, so a test counts only what it causes itself.
        harness->Step();
        ClearPlays();
    }
};

TEST_F(SoundPlayersTest, RoomEventsPlayTheirSetsOnTheirSources) {
    OpenRoomScene();
    AudioManager& audio = AudioManager::Instance();
    auto& hub = GameEventManager::Instance();
    // Each row holds the event to send, the start of the clip names it may play and the scale of
    // its set. Doors play at a tenth, the other two at full scale.
    const struct {
        void (GameEventManager::*dispatch)();
        const char* prefix;
        float scale;
    } cases[] = {{&GameEventManager::DispatchDidozFootstep, "footstep", 1.0f},
                 {&GameEventManager::DispatchDoorOpen, "door", 0.1f},
                 {&GameEventManager::DispatchDidozAfraid, "afraid", 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        ClearPlays();
        (hub.*c.dispatch)();
        ASSERT_EQ(Plays().size(), 1u);
        EXPECT_TRUE(StartsWith(Plays()[0].clip, c.prefix)) << Plays()[0].clip;
        EXPECT_TRUE(Plays()[0].oneShot);
        EXPECT_FLOAT_EQ(Plays()[0].scale, c.scale);
        EXPECT_FLOAT_EQ(Plays()[0].volume, c.scale) << "heard at the scale of its set";
    }
    // The doors sound on the second effect source, the rest on the first.
    EXPECT_TRUE(audio.SfxSource2()->isPlaying());
    // The first source may still be sounding from the cases above. Once it is stopped, a door
    // played on it by mistake would show as playing again.
    audio.SfxSource1()->Stop();
    hub.DispatchDoorOpen();
    EXPECT_FALSE(audio.SfxSource1()->isPlaying());
}

TEST_F(SoundPlayersTest, LeavingTheRoomSceneSilencesItsPlayers) {
    OpenRoomScene();
    AudioManager& audio = AudioManager::Instance();
    ASSERT_TRUE(harness->LoadScene("MainMenu"));
    harness->Step();
    // The audio object outlives the change of scene, so the room's players do not vanish with the
    // scene and have to be taken off it.
    EXPECT_EQ(audio.Object().GetComponent<AudioDidoz>(), nullptr);
    EXPECT_EQ(audio.Object().GetComponent<AudioRoom>(), nullptr);
    ClearPlays();
    auto& hub = GameEventManager::Instance();
    hub.DispatchDidozFootstep();
    hub.DispatchDoorOpen();
    hub.DispatchDidozAfraid();
    // Gives a sound that starts late the time to show up. Only the three room prefixes are
    // forbidden below, because the new scene may play sounds of its own.
    StepSeconds(1.0);
    for (const auto& play : Plays()) {
        EXPECT_FALSE(StartsWith(play.clip, "footstep") || StartsWith(play.clip, "door") ||
                     StartsWith(play.clip, "afraid"))
            << play.clip;
    }
}

TEST_F(SoundPlayersTest, TheDogBarksEvery45To180Seconds) {
    // A fixed seed, set before the scene opens, makes waits drawn from this generator repeat from
    // run to run.
    UnseededRandom::InitState(1234);
    OpenRoomScene();
    const double delta = 0.25;
    std::vector<double> barks;
    double now = 0.0;
    // 4000 steps of 0.25 s cover 1000 s. Four barks take at most 4 x 180 = 720 s, so the cap is
    // reached only if the dog stays silent for too long.
    for (int i = 0; i < 4000 && barks.size() < 4; ++i) {
        harness->Step(1, delta);
        now += delta;
        for (const auto& play : Plays()) {
            if (StartsWith(play.clip, "bark")) {
                barks.push_back(now);
            }
        }
        ClearPlays();
    }
    ASSERT_EQ(barks.size(), 4u);
    double previous = 0.0;
    for (double bark : barks) {
        // A bark is noted at the end of the step it falls in, so a measured gap can be off by up
        // to a step. Barks at 50.1 and 95.2 s are noted at 50.25 and 95.25 s, and a true gap of
        // 45.1 reads as 45.0. The upper bound leaves one step more.
        EXPECT_GE(bark - previous, 45.0 - delta);
        EXPECT_LE(bark - previous, 180.0 + 2 * delta);
        previous = bark;
    }
}

TEST_F(SoundPlayersTest, AWrongDoorWithoutClipsUsesTheGenericOnes) {
    OpenRoomScene();
    auto& scene = *engine::SceneManager::GetSceneByName("Game");
    auto& plain = engine::GameObject::Create("Ghost", scene).AddComponent<AudioWrongDoor>();
    auto& own = engine::GameObject::Create("Werewolf", scene).AddComponent<AudioWrongDoor>();
    // Only this figure gets clips, and it gets them before its first frame. The other keeps an
    // empty list and has to fall back on the generic clips.
    own.audioClips = MakeClips("howl", 2);
    harness->Step();
    ClearPlays();
    GameEventManager::Instance().DispatchDidozAfraid();
    const auto played = PlayedClips();
    ASSERT_EQ(played.size(), 3u) << "Didoz's fright and both figures";
    // The names come in the order in which the players were made: Didoz's in OpenRoomScene, then
    // the ghost, then the werewolf.
    EXPECT_TRUE(StartsWith(played[0], "afraid"));
    EXPECT_TRUE(StartsWith(played[1], "generic"));
    EXPECT_TRUE(StartsWith(played[2], "howl"));

    // A destroyed figure must no longer answer the event, which leaves two plays, Didoz's and the
    // werewolf's.
    engine::GameObject::Destroy(plain.Object());
    harness->Step();
    ClearPlays();
    GameEventManager::Instance().DispatchDidozAfraid();
    EXPECT_EQ(Plays().size(), 2u);
}

TEST_F(SoundPlayersTest, ADecorationLoopsItsSoundWhileItIsThere) {
    OpenRoomScene();
    AudioManager& audio = AudioManager::Instance();
    auto& scene = *engine::SceneManager::GetSceneByName("Game");
    auto& clock = engine::GameObject::Create("Clock", scene);
    clock.AddComponent<AudioDecoration>().audioClips = MakeClips("tick", 3);
    // This decoration has no clips and must stay silent, which is why two decorations give one
    // play below.
    engine::GameObject::Create("Bust", scene).AddComponent<AudioDecoration>();
    harness->Step();
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_TRUE(Plays()[0].loop);
    EXPECT_TRUE(StartsWith(audio.SfxSource1()->Clip()->Name(), "tick"));
    StepSeconds(5.0);
    EXPECT_TRUE(audio.SfxSource1()->isPlaying());
    // The source sits on the audio object and not on the clock, so it would loop on after the
    // clock is gone unless the decoration stops it.
    engine::GameObject::Destroy(clock);
    harness->Step();
    EXPECT_FALSE(audio.SfxSource1()->isPlaying());
}

TEST_F(SoundPlayersTest, MenuSetsPlayFromTheirFirstFrameAndHoverIsMutedOnPhones) {
    AudioManager& audio = AudioManager::Instance();
    AudioMenus& menus = *audio.Menus();
    // Called before any frame has run: the click is dropped, and it does not make the sets early
    // either.
    menus.PlayMenuClick();
    EXPECT_FALSE(menus.SetsMade());
    EXPECT_TRUE(Plays().empty()) << "no set before the first frame";
    harness->Step();
    ASSERT_TRUE(menus.SetsMade());

    const struct {
        void (AudioMenus::*play)();
        const char* prefix;
    } cases[] = {{&AudioMenus::PlayMenuClick, "Audio/Sfx/MenuClick/"},
                 {&AudioMenus::PlayMenuBack, "Audio/Sfx/MenuBack/"},
                 {&AudioMenus::PlayMenuConfirm, "Audio/Sfx/MenuConfirm/"},
                 {&AudioMenus::PlayMenuNext, "Audio/Sfx/MenuNext/"},
                 {&AudioMenus::PlayMenuPrevious, "Audio/Sfx/MenuPrevious/"},
                 {&AudioMenus::PlayMenuOver, "Audio/Sfx/MenuOver/"}};
    for (const auto& c : cases) {
        ClearPlays();
        (menus.*c.play)();
        ASSERT_EQ(Plays().size(), 1u) << c.prefix;
        // These clips are named by their resource path, so the folder is looked for anywhere in
        // the name and not just at its start.
        EXPECT_NE(Plays()[0].clip.find(c.prefix), std::string::npos) << Plays()[0].clip;
        EXPECT_EQ(Plays()[0].group, "SFX");
    }
    // Of these four only Android and IPhone count as phones; TvOS must still sound on hover, like
    // Standalone.
    for (const auto platform : {engine::PlatformId::Android, engine::PlatformId::IPhone,
                                engine::PlatformId::TvOS, engine::PlatformId::Standalone}) {
        engine::Platform::SetOverride(platform);
        ClearPlays();
        menus.PlayMenuOver();
        const bool phone =
            platform == engine::PlatformId::Android || platform == engine::PlatformId::IPhone;
        EXPECT_EQ(Plays().size(), phone ? 0u : 1u) << engine::Platform::Name(platform);
    }
}

TEST_F(SoundPlayersTest, ABurstOfDelayedClicksGivesOneClickAfterTheLast) {
    // Called only to have the manager in place before the bridge gets its first frame.
    AudioManager::Instance();
    auto& bridge = engine::GameObject::Create("Button", engine::SceneManager::CreateScene("Menu"))
                       .AddComponent<AudioBridge>();
    harness->Step();
    ClearPlays();
    // The calls come at 0, 0.05 and 0.1 s, and at 0.15 s nothing may have sounded yet. The single
    // click is there by 0.25 s, so each call has to start the wait anew.
    for (int i = 0; i < 3; ++i) {
        bridge.PlayMenuClickAfterDelay();
        StepSeconds(0.05);
    }
    EXPECT_TRUE(Plays().empty());
    StepSeconds(0.1);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_NE(Plays()[0].clip.find("MenuClick"), std::string::npos);
    // Half a second more would let the clicks of the first two calls through if they had only been
    // put off and not dropped.
    StepSeconds(0.5);
    EXPECT_EQ(Plays().size(), 1u);
}

TEST_F(SoundPlayersTest, BossEventsPlayOnceTheFightHasMadeTheSets) {
    // Didoz's death clips come from this shared table, the other four sets from the fields of the
    // component itself.
    BossAudioTable table;
    table.didozDeathClips = MakeClips("death", 2);
    BossAudioTable::SetMain(&table);
    AudioManager::Instance();
    ASSERT_TRUE(harness->LoadScene("BossKnight"));
    auto& boss =
        engine::GameObject::Create("BossView", *engine::SceneManager::GetSceneByName("BossKnight"))
            .AddComponent<AudioBoss>();
    boss.BossFailAudioClips = MakeClips("fail", 2);
    boss.BossHitAudioClips = MakeClips("hit", 2);
    boss.BossIntroAudioClips = MakeClips("intro", 2);
    boss.BossLastHitAudioClips = MakeClips("last", 2);
    harness->Step();
    ClearPlays();
    auto& hub = GameEventManager::Instance();
    hub.DispatchBossHit();
    EXPECT_TRUE(Plays().empty()) << "no sets before InitAudio";

    // Filled fields and a first frame are not enough: the sets exist from this call on, and each
    // event below then gives exactly one play.
    boss.InitAudio();
    const struct {
        void (GameEventManager::*dispatch)();
        const char* prefix;
    } cases[] = {{&GameEventManager::DispatchBossFail, "fail"},
                 {&GameEventManager::DispatchBossHit, "hit"},
                 {&GameEventManager::DispatchBossIntro, "intro"},
                 {&GameEventManager::DispatchDidozLastHitBoss, "last"},
                 {&GameEventManager::DispatchDidozDeath, "death"}};
    for (const auto& c : cases) {
        ClearPlays();
        (hub.*c.dispatch)();
        ASSERT_EQ(Plays().size(), 1u) << c.prefix;
        EXPECT_TRUE(StartsWith(Plays()[0].clip, c.prefix)) << Plays()[0].clip;
        EXPECT_EQ(Plays()[0].group, "SFX");
    }
    // An additive load leaves the knight's scene and its objects open, so the silence below shows
    // that the load itself took the player away, not the unloading of its scene.
    ASSERT_TRUE(harness->LoadScene("Boss", engine::LoadSceneMode::Additive));
    harness->Step();
    ClearPlays();
    hub.DispatchBossHit();
    EXPECT_TRUE(Plays().empty()) << "the next scene load removes the boss's player";
}

} // namespace
} // namespace doorsworth
