#pragma once

#include "audio/AudioComponents.h"
#include "audio/AudioManager.h"
#include "audio/BossAudioTable.h"
#include "core/GameEventManager.h"
#include "core/Prefs.h"
#include "core/QwPrefs.h"
#include "scene/RoomResources.h"
#include "support/FreshState.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace doorsworth::testing {

// The real audio template and clips, with empty stand-in scenes named like the game's, the
// null audio backend recording every play, and a fresh save folder for the stored volumes.
class AudioFixture : public ::testing::Test {
protected:
    // First, so that it is the last to go.
    FreshState fresh;

    using Clip = std::shared_ptr<const engine::AudioClip>;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("doorsworth-audio-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(folder);
        engine::Platform::SetDataFolderOverride(folder);
        Prefs::SetInstance(std::make_unique<QwPrefs>());
        harness = std::make_unique<engine::Harness>(DOORSWORTH_AUDIO_TEST_ASSETS);
        RegisterAudioComponents();
    }

    void TearDown() override {
        harness.reset();
        std::filesystem::remove_all(folder);
    }

    // A short made-up clip; every name gives a different clip.
    static Clip MakeClip(const std::string& name, float seconds = 2.0f) {
        std::vector<float> samples(static_cast<std::size_t>(seconds * 1000), 0.25f);
        return engine::AudioClip::FromSamples(name, 1000, 1, samples);
    }
    static std::vector<Clip> MakeClips(const std::string& prefix, int count) {
        std::vector<Clip> clips;
        for (int i = 0; i < count; ++i) {
            clips.push_back(MakeClip(prefix + std::to_string(i)));
        }
        return clips;
    }

    // A room scene table kept across scene loads, with four clips in each list.
    RoomResources& PublishRoomTable() {
        auto& object =
            engine::GameObject::Create("RoomResources", engine::SceneManager::KeptScene());
        auto& table = object.AddComponent<RoomResources>();
        table.GameAmbienceClips = MakeClips("rooms", 4);
        table.CorrectLeftClips = MakeClips("left", 4);
        table.CorrectRightClips = MakeClips("right", 4);
        table.DidozFootstepsAudioClips = MakeClips("footstep", 3);
        table.OpenDoorAudioClips = MakeClips("door", 3);
        table.DidozAfraidAudioClips = MakeClips("afraid", 3);
        table.GenericWrongDoorAudioClips = MakeClips("generic", 3);
        table.DoziBarkAudioClips = MakeClips("bark", 3);
        RoomResources::SetMain(&table);
        return table;
    }

    static const std::vector<engine::AudioBackend::PlayRecord>& Plays() {
        return engine::AudioEngine::Instance().Recorder()->Plays();
    }
    static void ClearPlays() { engine::AudioEngine::Instance().Recorder()->ClearPlays(); }
    static std::vector<std::string> PlayedClips() {
        std::vector<std::string> names;
        for (const auto& play : Plays()) {
            names.push_back(play.clip);
        }
        return names;
    }

    // Steps whole frames until `seconds` of game time have passed.
    void StepSeconds(double seconds) {
        harness->Step(static_cast<int>(seconds / engine::Harness::FRAME + 0.5));
    }

    std::unique_ptr<engine::Harness> harness;
    std::filesystem::path folder;
};

} // namespace doorsworth::testing
