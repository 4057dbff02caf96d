#include "core/Logger.h"
#include "support/FreshState.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

// The game's threads meet in two places: the audio device's thread mixes while the game plays,
// stops and turns sounds up and down; loaders and the audio thread log beside the main thread.
// These tests run both hard for a moment. They pass in any build; under ThreadSanitizer (the
// tsan preset) they also prove that the threads never touch the same memory unguarded.

namespace doorsworth {
namespace {

// What a device does: pull samples on its own thread.
class PullingBackend : public engine::AudioBackend {
public:
    std::string Name() const override { return "pulling"; }
    bool PullsSamples() const override { return true; }
};

TEST(ThreadSafetyTest, TheAudioThreadMixesWhileTheGameChangesItsSounds) {
    testing::FreshState fresh;
    engine::AudioEngine& audio = engine::AudioEngine::Instance();
    audio.SetBackend(std::make_unique<PullingBackend>());

    std::vector<float> tone(4800);
    for (std::size_t i = 0; i < tone.size(); ++i) {
        tone[i] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
    }
    const auto effect = engine::AudioClip::FromSamples("tone", 44100, 1, tone);
    // A streamed Ogg Vorbis clip, decoded on the audio thread as it plays.
    const auto music = engine::AudioDecoder::DecodeFile(
        DOORSWORTH_DEFAULT_ASSETS_DIR "/Resources/Audio/Sfx/Footsteps/footstep1.ogg");
    ASSERT_TRUE(effect);
    ASSERT_TRUE(music);
    const auto mixer = engine::AudioMixer::Create("Mixer");
    const auto sfx = mixer->AddGroup("Sfx");
    const auto musicGroup = mixer->AddGroup("Music");
    ASSERT_TRUE(sfx && musicGroup);

    std::atomic<bool> stop{false};
    std::atomic<int> loudBlocks{0};
    std::thread device([&] {
        std::vector<float> block(512 * engine::AudioClip::MIX_CHANNELS);
        while (!stop.load()) {
            audio.Mix(block);
            for (const float sample : block) {
                if (std::abs(sample) > 0.01f) {
                    ++loudBlocks;
                    break;
                }
            }
        }
    });

    const engine::AudioEngine::OwnerId door = audio.NewOwner();
    const engine::AudioEngine::OwnerId radio = audio.NewOwner();
    for (int i = 0; i < 3000; ++i) {
        const auto voice = audio.Play(door, effect, 0.8f, 1.0f, i % 7 == 0, i % 2 == 0, sfx,
                                      static_cast<float>(i % 3) - 1.0f);
        if (i % 100 == 0) {
            audio.StopOwner(radio);
            audio.Play(radio, music, 0.5f, 1.0f, true, false, musicGroup);
        }
        audio.SetOwnerVolume(door, static_cast<float>(i % 10) / 10.0f);
        audio.SetVoicePan(voice, 0.5f);
        audio.SetVoiceLoop(voice, false);
        sfx->SetVolumeDecibels(-static_cast<float>(i % 40));
        musicGroup->SetVolumeDecibels(-static_cast<float>(i % 20));
        if (i % 3 == 0) {
            audio.StopVoice(voice);
        }
        if (i % 50 == 0) {
            audio.SetOwnerGroup(door, i % 100 == 0 ? musicGroup : sfx);
        }
        (void)audio.IsVoicePlaying(voice);
        (void)audio.IsOwnerPlaying(radio);
        (void)audio.VoiceCount();
    }
    // Let the device play what is left for a moment before it stops.
    while (loudBlocks.load() < 10) {
        std::this_thread::yield();
    }
    stop = true;
    device.join();
    audio.StopOwner(door);
    audio.StopOwner(radio);
    EXPECT_EQ(audio.VoiceCount(), 0);
}

TEST(ThreadSafetyTest, SeveralThreadsLogWhileTheMainThreadFilesAndTrimsTheQueue) {
    testing::FreshState fresh;
    Logger::Reset();
    Logger::ConfigureFilter("WORKER", LogLevel::LOG_ALL);
    Logger::ConfigureFilter("MAIN", LogLevel::LOG_ALL);
    std::atomic<int> written{0};
    auto previous = engine::Log::SetSink([&](engine::LogChannel, std::string_view line) {
        if (line.find("WORKER") != std::string_view::npos) {
            ++written;
        }
    });
    engine::Log::SetEchoToStderr(false);

    constexpr int THREADS = 4;
    constexpr int EACH = 400;
    Logger::ConfigureLogsLimit(THREADS * EACH + 1000);
    std::vector<std::thread> workers;
    for (int t = 0; t < THREADS; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < EACH; ++i) {
                Logger::Info("WORKER", std::to_string(t) + " " + std::to_string(i));
                engine::Log::Plain("engine line from a worker");
            }
        });
    }
    // Meanwhile the main thread logs, files what came, and reads the queue.
    std::size_t seen = 0;
    for (int i = 0; i < 200; ++i) {
        Logger::Info("MAIN", std::to_string(i));
        seen = std::max(seen, Logger::GetLogs().size());
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    const std::deque<Log>& logs = Logger::GetLogs();
    EXPECT_EQ(logs.size(), static_cast<std::size_t>(THREADS * EACH + 200));
    EXPECT_EQ(written.load(), THREADS * EACH);
    // Each thread's records stay in the order it logged them.
    std::vector<int> next(THREADS, 0);
    for (const Log& record : logs) {
        if (record.LogFilter != "WORKER") {
            continue;
        }
        const int thread = std::stoi(record.LogText);
        const int index = std::stoi(record.LogText.substr(record.LogText.find(' ') + 1));
        EXPECT_EQ(index, next[static_cast<std::size_t>(thread)]++);
    }

    // A small limit trims what is filed from the other threads too.
    Logger::ConfigureLogsLimit(50);
    std::thread late([] {
        for (int i = 0; i < 300; ++i) {
            Logger::Warning("WORKER", "late " + std::to_string(i));
        }
    });
    late.join();
    EXPECT_EQ(Logger::GetLogs().size(), 50u);
    EXPECT_EQ(Logger::GetLogs().back().LogText, "late 299");

    engine::Log::SetSink(std::move(previous));
    engine::Log::SetEchoToStderr(true);
    Logger::Reset();
}

} // namespace
} // namespace doorsworth
