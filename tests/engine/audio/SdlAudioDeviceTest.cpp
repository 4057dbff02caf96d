#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/Log.h"
#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace engine {
namespace {

TEST(SdlAudioDeviceTest, DummyDriverFallsBackToTheNullBackend) {
    const testenv::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    ASSERT_EQ(SDL_Init(0), 0);
    EXPECT_FALSE(StartSdlAudio());
    EXPECT_NE(AudioEngine::Instance().Recorder(), nullptr);
    EXPECT_EQ(AudioEngine::Instance().Backend().Name(), "null");
    SDL_Quit();
}

// What the process writes to its standard error while it lives.
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile()) {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(fileno(file_), STDERR_FILENO);
    }
    ~StderrCapture() {
        Restore();
        std::fclose(file_);
    }
    std::string Text() {
        Restore();
        std::string text;
        std::rewind(file_);
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) {
            text += static_cast<char>(c);
        }
        return text;
    }

private:
    void Restore() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            saved_ = -1;
        }
    }
    std::FILE* file_;
    int saved_ = -1;
};

TEST(SdlAudioDeviceTest, WithoutADeviceTheStartSaysSoInOneLineAndTheGameRunsSilent) {
    // ALSA with a card that no machine has prints a page of its own errors when asked.
    const struct {
        const char* driver;
        const char* device;
    } cases[] = {{"alsa", "hw:97,5"}, {"nosuch", nullptr}};
    for (const auto& c : cases) {
        const testenv::ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
        const testenv::ScopedEnv device("AUDIODEV", c.device ? std::optional<std::string>(c.device)
                                                             : std::nullopt);
        std::vector<std::string> lines;
        const auto sink =
            Log::SetSink([&lines](LogChannel, std::string_view line) { lines.emplace_back(line); });
        Log::SetEchoToStderr(false);
        StderrCapture captured;
        ASSERT_EQ(SDL_Init(0), 0);
        EXPECT_FALSE(StartSdlAudio()) << c.driver;
        SDL_Quit();
        const std::string noise = captured.Text();
        Log::SetEchoToStderr(true);
        Log::SetSink(sink);
        EXPECT_EQ(noise, "") << c.driver;
        ASSERT_EQ(lines.size(), 1u) << c.driver;
        EXPECT_EQ(lines[0].rfind("Audio: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("the game runs silent"), std::string::npos) << lines[0];
        EXPECT_EQ(AudioEngine::Instance().Backend().Name(), "null");
    }
}

} // namespace
} // namespace engine
