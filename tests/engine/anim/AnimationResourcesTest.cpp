#include "engine/anim/AnimationResources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioResources.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

class MediaResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The media components' registration installs the engine's locator, which would
        // ignore the root these tests choose.
        AudioResources::SetLocator({});
        AudioResources::SetRoot(std::string(DOORSWORTH_TEST_DATA_DIR) + "/anim/Resources");
        AudioResources::ClearCache();
        AnimationResources::ClearCache();
        // The sink captures the fixture, so TearDown has to put the previous one back before
        // logged is destroyed.
        previous = Log::SetSink(
            [this](LogChannel, std::string_view m) { logged += std::string(m) + "\n"; });
        Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        Log::SetSink(previous);
        Log::SetEchoToStderr(true);
        AudioResources::SetRoot({});
        AnimationResources::ClearCache();
    }
    std::string logged;
    Log::Sink previous;
};

TEST_F(MediaResourcesTest, ControllersLoadTheirClipsByPathAndAreCached) {
    auto controller = AnimationResources::Controller("Anim/Door");
    ASSERT_TRUE(controller) << logged;
    EXPECT_EQ(controller, AnimationResources::Controller("Anim/Door"));
    const auto& states = controller->Layers()[0].states;
    ASSERT_EQ(states.size(), 3u);
    // Handles are compared, so this holds only if the controller and a direct lookup share one
    // cached clip rather than two equal ones.
    EXPECT_EQ(states[1].clip, AnimationResources::Clip("Anim/DoorOpen"));
    ASSERT_TRUE(states[1].clip);
    EXPECT_EQ(states[1].clip->Events()[0].stringParameter, "loud");
    // A state whose clip is missing still exists and writes nothing.
    EXPECT_FALSE(states[2].clip);
    EXPECT_NE(logged.find("Anim/Missing"), std::string::npos);
}

TEST_F(MediaResourcesTest, APathGivesTheSameClipEveryTimeAndAnotherFolderAnother) {
    InstallSdlWavDecoder();
    auto creak = AudioResources::Clip("Audio/Creak");
    ASSERT_TRUE(creak) << logged;
    EXPECT_EQ(AudioResources::Clip("Audio/Creak"), creak);
    EXPECT_NEAR(creak->Length(), 0.1f, 0.001f);
    // One folder up, the same path leads to no file. A cache keyed by the bare path would still
    // answer here, and one emptied by the change of root would load a second object and fail the
    // last comparison.
    AudioResources::SetRoot(std::string(DOORSWORTH_TEST_DATA_DIR) + "/anim");
    EXPECT_FALSE(AudioResources::Clip("Audio/Creak"));
    AudioResources::SetRoot(std::string(DOORSWORTH_TEST_DATA_DIR) + "/anim/Resources");
    EXPECT_EQ(AudioResources::Clip("Audio/Creak"), creak);
}

TEST_F(MediaResourcesTest, MissingAndBrokenFilesGiveNothingAndALogLine) {
    const char* paths[] = {"Anim/Nope", "Audio/Broken", "Audio/Garbage", "Audio/Nope"};
    EXPECT_FALSE(AnimationResources::Controller(paths[0]));
    EXPECT_FALSE(AudioResources::Mixer(paths[1]));
    EXPECT_FALSE(AudioResources::Clip(paths[2]));
    EXPECT_FALSE(AudioResources::Clip(paths[3]));
    // The path itself has to be in the log, since the caller gets an empty result with no reason.
    for (const char* p : paths) {
        EXPECT_NE(logged.find(p), std::string::npos) << p;
    }
    ASSERT_TRUE(AudioResources::Mixer("Audio/Mixer"));
    EXPECT_EQ(AudioResources::Mixer("Audio/Mixer")->GroupNames(),
              (std::vector<std::string>{"Master", "Music", "SFX"}));
}

// Sounds decoded ahead on their own thread are the same clips a later Clip() would give: one
// object per path, broken and missing files still nothing and a log line; the cache may be
// cleared while they decode.
TEST_F(MediaResourcesTest, PreloadedClipsAreTheClipsOfTheirPaths) {
    InstallSdlWavDecoder();
    AudioResources::Preload({"Audio/Creak", "Audio/Garbage", "Audio/Nope", "Audio/Creak"});
    auto creak = AudioResources::Clip("Audio/Creak");
    ASSERT_TRUE(creak) << logged;
    EXPECT_NEAR(creak->Length(), 0.1f, 0.001f);
    EXPECT_EQ(AudioResources::Clip("Audio/Creak"), creak);
    EXPECT_FALSE(AudioResources::Clip("Audio/Garbage"));
    EXPECT_FALSE(AudioResources::Clip("Audio/Nope"));
    EXPECT_NE(logged.find("Audio/Garbage"), std::string::npos);
    EXPECT_NE(logged.find("Audio/Nope"), std::string::npos);
    // What a loading screen watches: the decodes still to finish, none once all are done, and
    // none for paths already loaded.
    for (int i = 0; i < 2000 && AudioResources::PreloadsUnfinished() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(AudioResources::PreloadsUnfinished(), 0u);
    AudioResources::Preload({"Audio/Creak"});
    EXPECT_EQ(AudioResources::PreloadsUnfinished(), 0u);

    AudioResources::ClearCache();
    AudioResources::Preload({"Audio/Creak"});
    AudioResources::ClearCache();
    EXPECT_NE(AudioResources::Clip("Audio/Creak"), creak) << "decoded again after the clear";
}

} // namespace
} // namespace engine
