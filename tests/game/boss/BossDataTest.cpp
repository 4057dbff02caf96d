/*
 * Checks the boss table and the pose lists, in the shipped data and in small texts damaged on
 * purpose. Parse collects errors with file, line and field and still returns what it could read,
 * or null if the text cannot be read at all. CheckAgainstScenes is a separate pass over the
 * table's text that finds what does not fit the scenes and poses. The remaining tests write poses
 * out and read them back, and sample the light curves of the flashes.
 */
#include "boss/BossPoses.h"
#include "boss/BossResources.h"
#include "startup/GameComponents.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationResources.h"
#include "engine/harness/Harness.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace doorsworth {
namespace {

class BossDataTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterGameComponents(); }

    // Puts each error on its own line, so that a failed check shows the whole list.
    static std::string Describe(const std::vector<engine::DataError>& errors) {
        std::string all;
        for (const auto& e : errors) {
            all += e.ToString() + "\n";
        }
        return all;
    }
    // Compares line and field but not the message, so the wording can change freely. Further
    // errors in the list do not disturb it.
    static bool Has(const std::vector<engine::DataError>& errors, int line,
                    const std::string& field) {
        return std::any_of(errors.begin(), errors.end(), [&](const engine::DataError& e) {
            return e.line == line && e.field == field;
        });
    }

    engine::Harness harness;
};

TEST_F(BossDataTest, TheShippedTableGivesEveryLevelItsOwnBossWithRisingStepsWithinItsPoses) {
    const auto table = engine::Resources::Load<BossResources>("Bosses/BossResources");
    ASSERT_NE(table, nullptr);
    std::vector<std::string> scenes;
    int previous = 0;
    for (int level = 0; level <= 5; ++level) {
        const BossInfo* info = table->GetLevelBossInfo(level);
        ASSERT_NE(info, nullptr);
        SCOPED_TRACE(info->SceneName);
        EXPECT_EQ(info->SceneName, BossResources::SCENE_NAMES[static_cast<std::size_t>(level)]);
        EXPECT_EQ(info->bossIndex, level);
        EXPECT_GE(info->NbSteps, BossResources::MIN_STEPS);
        // Strictly greater, so two levels in a row may not have the same number of steps. Starting
        // from 0 leaves the first level bound by MIN_STEPS alone.
        EXPECT_GT(info->NbSteps, previous) << "the tutorial is short, then the floors rise";
        previous = info->NbSteps;
        EXPECT_NE(info->Icon, nullptr);
        EXPECT_NE(info->MusicClip, nullptr);
        scenes.push_back(info->SceneName);
    }
    // Levels run from 0 to 5. The first number past the end, one far past it and a negative one
    // must all give null and not the nearest boss.
    EXPECT_EQ(table->GetLevelBossInfo(6), nullptr);
    EXPECT_EQ(table->GetLevelBossInfo(99), nullptr);
    EXPECT_EQ(table->GetLevelBossInfo(-1), nullptr);
    EXPECT_FALSE(table->DidozDeathClips.empty());

    std::vector<engine::DataError> errors;
    // The check works on the raw text, not on the loaded table, so the text is loaded as well.
    const auto text = engine::Resources::LoadText("Bosses/BossResources");
    ASSERT_NE(text, nullptr);
    BossResources::CheckAgainstScenes(text->text, "Bosses/BossResources.yaml", errors);
    EXPECT_TRUE(errors.empty()) << Describe(errors);
}

TEST_F(BossDataTest, ATableWithTooFewStepsAnUnknownSceneOrAMissingIconNamesLineAndField) {
    const std::string text = "TutorialBoss:\n"
                             "  SceneName: Tutorial_Didoz_VS_Skull\n"
                             "  NbSteps: 1\n"
                             "  Icon: Art/Boss/Skull/icon\n"
                             "  MusicClip: Audio/Music/BossSkull\n"
                             "  bossIndex: 0\n"
                             "Level1Boss:\n"
                             "  SceneName: BossFight_Didoz_VS_Nobody\n"
                             "  NbSteps: 40\n"
                             "  Icon: Art/Boss/Knight/nothing\n"
                             "  MusicClip: Audio/Music/BossKnight\n"
                             "  bossIndex: 9\n"
                             "Level2Boss:\n"
                             "  SceneName: BossFight_Didoz_VS_Knight\n"
                             "  NbSteps: 40\n"
                             "  Icon: Art/Boss/Knight/icon\n"
                             "  MusicClip: Audio/Music/BossKnight\n"
                             "  bossIndex: 1\n";
    std::vector<engine::DataError> errors;
    const auto table = BossResources::Parse(text, "T.yaml", errors);
    ASSERT_NE(table, nullptr) << "a damaged table still gives what it can";
    EXPECT_TRUE(Has(errors, 3, "TutorialBoss.NbSteps")) << Describe(errors);
    EXPECT_TRUE(Has(errors, 8, "Level1Boss.SceneName")) << Describe(errors);
    EXPECT_TRUE(Has(errors, 10, "Level1Boss.Icon")) << Describe(errors);
    EXPECT_TRUE(Has(errors, 12, "Level1Boss.bossIndex")) << Describe(errors);
    EXPECT_EQ(table->Level1Boss.bossIndex, 5) << "clamped to a room that exists";
    EXPECT_TRUE(std::all_of(errors.begin(), errors.end(),
                            [](const engine::DataError& e) { return e.file == "T.yaml"; }));

    errors.clear();
    BossResources::CheckAgainstScenes(text, "T.yaml", errors);
    EXPECT_TRUE(Has(errors, 15, "Level2Boss.NbSteps")) << "more steps than the Knight's poses\n"
                                                       << Describe(errors);

    errors.clear();
    // The bracket is never closed, so there is nothing to build a table from: the result is null,
    // with at least one error to say why.
    EXPECT_EQ(BossResources::Parse("[not, a, table", "T.yaml", errors), nullptr);
    EXPECT_FALSE(errors.empty());
}

TEST_F(BossDataTest, APoseWithoutDidozOrWithAMissingPictureNamesLineAndField) {
    const std::string text = "poses:\n"
                             "  - Didoz: {Sprite: Art/Boss/Didoz/ready, Position: [-4, -3.3]}\n"
                             "    Boss: {Sprite: Art/Boss/Knight/idle0, Position: [3.6, -1]}\n"
                             "  - Boss: {Sprite: Art/Boss/Knight/nothing, Position: [3.6, -1]}\n"
                             "    Extra: 3\n";
    std::vector<engine::DataError> errors;
    const auto poses = BossPoses::Parse(text, "P.yaml", errors);
    ASSERT_NE(poses, nullptr);
    // The damaged pose stays in the list, so the poses keep their places and the index in a field
    // name such as poses[1] fits the result.
    EXPECT_EQ(poses->steps.size(), 2u);
    EXPECT_TRUE(Has(errors, 4, "poses[1].Didoz")) << Describe(errors);
    EXPECT_TRUE(Has(errors, 4, "poses[1].Boss.Sprite")) << Describe(errors);
    EXPECT_TRUE(Has(errors, 5, "poses[1].Extra")) << Describe(errors);
    EXPECT_EQ(poses->steps[0].Boss.Position.x, 3.6f);
}

TEST_F(BossDataTest, WrittenPosesReadBackTheSame) {
    for (const char* name : {"Skull", "Knight", "Bear", "Butler", "Maestro", "Twin"}) {
        SCOPED_TRACE(name);
        const auto poses = engine::Resources::Load<BossPoses>(std::string("Bosses/Poses/") + name);
        ASSERT_NE(poses, nullptr);
        // Writes, reads and writes again. The second text must match the first character for
        // character, so a value that changes on the way back shows up as a difference. The header
        // is handed to Write separately and must be found again in the text.
        const std::string written = BossPoses::Write(poses->steps, "# header\n");
        std::vector<engine::DataError> errors;
        const auto again = BossPoses::Parse(written, "again", errors);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(errors.empty()) << Describe(errors);
        EXPECT_EQ(BossPoses::Write(again->steps, "# header\n"), written);
        EXPECT_EQ(BossPoses::Header(written), "# header\n");
    }
}

// The flash of a won fight stays below three flashes a second, and the soft one is gentler.
TEST_F(BossDataTest, TheFlashesPulseFewerThanThreeTimesASecond) {
    for (const char* path : {"Anim/Boss/Scene/FlashPulse", "Anim/Boss/Scene/SoftFlashPulse"}) {
        SCOPED_TRACE(path);
        const auto clip = engine::Resources::Load<engine::AnimationClip>(path);
        ASSERT_NE(clip, nullptr);
        // With exactly one curve in the clip, the front one is sure to be the light's.
        ASSERT_EQ(clip->Curves().size(), 1u);
        const auto& curve = clip->Curves().front();
        // Count the rises of the light's alpha, sampled at 240 Hz, within any one second.
        std::vector<float> rises;
        float last = curve.Sample(0.0f).numbers[3];
        bool rising = false;
        float peak = 0.0f;
        for (float t = 0.0f; t <= clip->Length(); t += 1.0f / 240.0f) {
            const float a = curve.Sample(t).numbers[3];
            peak = std::max(peak, a);
            // A climb counts once, at its first sample, because the flag stays set until the alpha
            // falls. The values 0, 0.1, 0.2, 0.1, 0.2 give two rises. The margin of 1e-4 keeps
            // rounding noise from counting as a rise or a fall.
            if (a > last + 1e-4f && !rising) {
                rises.push_back(t);
                rising = true;
            } else if (a < last - 1e-4f) {
                rising = false;
            }
            last = a;
        }
        // Holds each rise against the second one after it: rises at 0, 0.5 and 1.1 s pass, while a
        // third at 0.9 s would fail. Adding to i instead of subtracting from the unsigned size
        // keeps the loop from running when there are fewer than three rises.
        for (std::size_t i = 0; i + 3 < rises.size() + 1 && i + 2 < rises.size(); ++i) {
            EXPECT_GE(rises[i + 2] - rises[i], 1.0f) << "three flashes within a second";
        }
        // A limit for the whole clip, however long it is.
        EXPECT_LE(rises.size(), 3u);
        if (std::string(path).find("Soft") != std::string::npos) {
            EXPECT_LE(peak, 0.35f) << "the soft fade stays faint";
        }
    }
}

} // namespace
} // namespace doorsworth
