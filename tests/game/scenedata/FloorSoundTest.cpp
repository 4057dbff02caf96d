#include "audio/AudioManager.h"
#include "core/GameEventManager.h"
#include "model/Game.h"
#include "model/GameProgression.h"
#include "model/Level.h"
#include "model/Room.h"
#include "model/StoreFixture.h"
#include "startup/GameComponents.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OutputLimiter.h"
#include "engine/harness/Harness.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace doorsworth {
namespace {

// A floor of the shipped room scene played through with its real sounds and music, the mix
// kept by the null backend: right doors on both sides and a wrong one of each side with its
// scare. DOORSWORTH_FLOOR_MIX_WAV=path writes the mix out to listen to or measure.
class FloorSoundTest : public testing::StoreFixture {
protected:
    static constexpr int DOOR_FRAMES = 70;
    static constexpr int SCARE_FRAMES = 130;

    // Where in the kept output (in frames) something was heard to start, and on which side.
    struct Mark {
        std::size_t frame;
        Door door;
    };

    void SetUp() override {
        StoreFixture::SetUp();
        harness = std::make_unique<engine::Harness>();
        RegisterGameComponents();
        engine::Engine::AddSystem(inputSystem, engine::InputSystem::ORDER);
        engine::Platform::SetOverride(engine::PlatformId::Standalone);
        GameProgression::Instance().SetCurrentGameInfo(
            GameInfo(7, GameProgression::GetStandardRoomsConfig(), 1, 0, 1));
        recorder()->RecordOutput(true);
        // Made before the scene loads, so that the room music starts with it as in the game.
        AudioManager::Instance();
        auto& hub = GameEventManager::Instance();
        connections.Add(hub.OnCorrectDoorSelected.Subscribe(this, &FloorSoundTest::OnCorrect));
        connections.Add(hub.OnDidozAfraid.Subscribe(this, &FloorSoundTest::OnAfraid));
    }

    void TearDown() override {
        connections.Clear();
        harness.reset();
        StoreFixture::TearDown();
    }

    static engine::NullAudioBackend* recorder() {
        return engine::AudioEngine::Instance().Recorder();
    }
    static std::size_t HeardSoFar() {
        engine::AudioEngine::Instance().VoiceCount(); // catches the mix up with the clock
        return recorder()->Output().size() / 2;
    }
    void OnCorrect(Door door, int) { stings.push_back({HeardSoFar(), door}); }
    void OnAfraid() { scares.push_back({HeardSoFar(), chosen}); }

    static Door Other(Door door) { return door == Door::Left ? Door::Right : Door::Left; }
    const Room& CurrentRoom() const { return *Game::CurrentGame()->CurrentLevel()->CurrentRoom(); }
    void Choose(Door door) {
        chosen = door;
        auto& hub = GameEventManager::Instance();
        door == Door::Left ? hub.DispatchLeft() : hub.DispatchRight();
    }

    // Left minus right loudness (dB) of the kept output over `seconds` from `frame`.
    static float LeftOverRightDb(std::size_t frame, float seconds) {
        const std::vector<float>& out = recorder()->Output();
        const std::size_t end =
            std::min(out.size() / 2, frame + static_cast<std::size_t>(seconds * 48000));
        double left = 1e-12;
        double right = 1e-12;
        for (std::size_t f = frame; f < end; ++f) {
            left += static_cast<double>(out[2 * f]) * out[2 * f];
            right += static_cast<double>(out[2 * f + 1]) * out[2 * f + 1];
        }
        return static_cast<float>(10.0 * std::log10(left / right));
    }

    // The kept mix as a 32-bit float WAV, for measuring by ear or with ffmpeg's ebur128.
    static void WriteWav(const std::string& path) {
        const std::vector<float>& out = recorder()->Output();
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr) << path;
        const auto bytes = static_cast<std::uint32_t>(out.size() * sizeof(float));
        auto u32 = [file](std::uint32_t v) { std::fwrite(&v, 4, 1, file); };
        auto u16 = [file](std::uint16_t v) { std::fwrite(&v, 2, 1, file); };
        std::fwrite("RIFF", 1, 4, file);
        u32(36 + bytes);
        std::fwrite("WAVEfmt ", 1, 8, file);
        u32(16);
        u16(3); // IEEE float
        u16(2);
        u32(48000);
        u32(48000 * 2 * 4);
        u16(8);
        u16(32);
        std::fwrite("data", 1, 4, file);
        u32(bytes);
        std::fwrite(out.data(), sizeof(float), out.size(), file);
        std::fclose(file);
    }

    std::unique_ptr<engine::Harness> harness;
    engine::InputSystem inputSystem;
    EventConnections connections;
    std::vector<Mark> stings;
    std::vector<Mark> scares;
    Door chosen = Door::Left;
};

TEST_F(FloorSoundTest, TheMixNeverClipsAndEachDoorIsHeardFromItsSide) {
    ASSERT_TRUE(harness->LoadScene("Game"));
    harness->Step(90); // the music fades in
    bool seen[2] = {false, false};
    for (int room = 0; room < 10 && !(seen[0] && seen[1]); ++room) {
        const Door door = CurrentRoom().GetValidDoor();
        seen[static_cast<int>(door)] = true;
        Choose(door);
        harness->Step(DOOR_FRAMES);
    }
    ASSERT_TRUE(seen[0] && seen[1]) << "the seed gives no door of each side in ten rooms";
    // A wrong door of each side: the first where the walk has got to, the second in the first
    // room after it whose wrong door is on the other side.
    const Door firstWrong = Other(CurrentRoom().GetValidDoor());
    Choose(firstWrong);
    harness->Step(SCARE_FRAMES);
    for (int room = 0; room < 10 && CurrentRoom().GetValidDoor() != firstWrong; ++room) {
        Choose(CurrentRoom().GetValidDoor());
        harness->Step(DOOR_FRAMES);
    }
    ASSERT_EQ(CurrentRoom().GetValidDoor(), firstWrong);
    Choose(Other(firstWrong));
    harness->Step(SCARE_FRAMES);
    HeardSoFar();

    const std::vector<float>& out = recorder()->Output();
    ASSERT_GT(out.size(), 48000u * 2 * 5) << "the whole walk was mixed";
    float peak = 0.0f;
    for (const float sample : out) {
        peak = std::max(peak, std::fabs(sample));
    }
    EXPECT_LT(peak, 1.0f);
    EXPECT_LT(peak, engine::OutputLimiter(48000).Ceiling());
    std::printf("floor mix: %zu s, peak %.2f dBFS\n", out.size() / 96000, 20.0 * std::log10(peak));
    if (const char* wav = std::getenv("DOORSWORTH_FLOOR_MIX_WAV")) {
        WriteWav(wav);
    }

    // The music, in the middle, plays under every effect: the door's side still leads clearly.
    ASSERT_EQ(scares.size(), 2u);
    ASSERT_GE(stings.size(), 2u);
    // A sting is the door's alone; at a scare Didoz's fright, from where he stands on his way
    // to the door, joins the figure's sound from behind it.
    const struct {
        const std::vector<Mark>* marks;
        float leastLeanDb;
    } checks[] = {{&stings, 3.0f}, {&scares, 0.5f}};
    for (const auto& check : checks) {
        for (const Mark& mark : *check.marks) {
            const float lean = LeftOverRightDb(mark.frame, 0.5f);
            std::printf("%s door at %.2f s: left %+.1f dB over right\n", DoorName(mark.door),
                        static_cast<double>(mark.frame) / 48000.0, static_cast<double>(lean));
            EXPECT_GT(mark.door == Door::Left ? lean : -lean, check.leastLeanDb)
                << DoorName(mark.door) << " door at frame " << mark.frame;
        }
    }

    // Didoz's steps follow him: each walk's steps move out towards the door he goes through.
    std::vector<float> steps;
    for (const auto& play : recorder()->Plays()) {
        if (play.clip.find("Footsteps") != std::string::npos) {
            steps.push_back(play.pan);
        }
    }
    ASSERT_GE(steps.size(), 6u);
    EXPECT_GT(*std::ranges::max_element(steps) - *std::ranges::min_element(steps), 0.5f);
}

} // namespace
} // namespace doorsworth
