/*
 * Checks that a boss fight with damaged data still starts and can be won. SetUp builds an asset
 * folder of its own in the temporary directory, and Assets() hands it to the fixture in place of
 * the shipped one. The tests enter a fight, look in the log for the fallback that was taken and
 * then press the whole sequence. The folder has to be complete before the base SetUp runs and is
 * removed only after the base TearDown.
 */
#include "boss/BossSceneFixture.h"

#include "core/Constants.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace doorsworth {
namespace {

namespace fs = std::filesystem;

// The shipped assets with a damaged boss table: the floor 1 boss has one step and a scene
// without its "BossObject", the floor 2 boss more steps than its poses. Everything else is
// the shipped data, linked in.
class BossFallbackTest : public testing::BossSceneFixture {
protected:
    void SetUp() override {
        // Apart for every test and every run (the data folder is not made yet).
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() /
               ("doorsworth-" + std::to_string(::getpid()) + "-assets-" + info->name());
        // Clears what a run that was cut short may have left under the same name.
        fs::remove_all(root);
        const fs::path shipped = engine::Harness::DefaultAssets();
        fs::create_directories(root / "Resources" / "Bosses");
        fs::create_directories(root / "Resources" / "Scenes");
        fs::create_directory_symlink(shipped / "fonts", root / "fonts");
        for (const auto& entry : fs::directory_iterator(shipped / "Resources")) {
            const std::string name = entry.path().filename().string();
            // These two become real folders here, so that single files in them can differ; the
            // others are linked whole.
            if (name != "Bosses" && name != "Scenes") {
                fs::create_directory_symlink(entry.path(), root / "Resources" / name);
            }
        }
        for (const auto& entry : fs::directory_iterator(shipped / "Resources" / "Scenes")) {
            // The knight's scene must not be a link, because writing it below would go through the
            // link and overwrite the shipped file.
            if (entry.path().stem() != "BossFight_Didoz_VS_Knight") {
                fs::create_symlink(entry.path(),
                                   root / "Resources" / "Scenes" / entry.path().filename());
            }
        }
        fs::create_directory_symlink(shipped / "Resources" / "Bosses" / "Poses",
                                     root / "Resources" / "Bosses" / "Poses");
        std::ofstream(root / "Resources" / "Scenes" / "BossFight_Didoz_VS_Knight.yaml")
            << "objects:\n  - name: Room\n    components:\n      - type: SpriteRenderer\n"
               "        sprite: Art/Boss/room1\n";
        std::ifstream table(shipped / "Resources" / "Bosses" / "BossResources.yaml");
        std::string text((std::istreambuf_iterator<char>(table)), std::istreambuf_iterator<char>());
        // The line break in the pattern keeps the 4 from matching the start of a longer number
        // such as 40.
        Replace(text, "  NbSteps: 4\n", "  NbSteps: 1\n");  // the Knight
        Replace(text, "  NbSteps: 5\n", "  NbSteps: 40\n"); // the Bear, who has 5 poses
        // The unnamed stream is closed at the end of this statement, so the table is fully on disk
        // before the fixture starts.
        std::ofstream(root / "Resources" / "Bosses" / "BossResources.yaml") << text;
        BossSceneFixture::SetUp();
    }
    void TearDown() override {
        BossSceneFixture::TearDown();
        // Deletes the links themselves and does not follow them, so the shipped assets stay as
        // they are.
        fs::remove_all(root);
    }
    fs::path Assets() const override { return root; }

    // Changes the first match only. If the shipped table no longer holds the text, the test fails
    // here instead of running on undamaged data.
    static void Replace(std::string& text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : log) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    fs::path root;
};

TEST_F(BossFallbackTest, ABossWithoutItsPictureOrWithTooFewStepsIsStillAFightThatCanBeWon) {
    GameProgression::Instance().SetCurrentProfileIndex(1);
    GameProgression::Instance().SetCurrentGameInfo(
        GameInfo(SEED, GameProgression::GetStandardRoomsConfig(), 1, 10, 1));
    ASSERT_TRUE(harness->LoadScene("Boss"));
    harness->Step(3);
    // This test does not go through LoadBoss, so it fills in the fixture's controller by hand.
    controller = harness->Find("Scene")->GetComponent<BossFightController>();
    ASSERT_NE(controller, nullptr);
    // The scene written in SetUp holds nothing but a room, so there is no view. Without one
    // nothing can play an intro, and the input has to be open at once.
    EXPECT_EQ(controller->View(), nullptr);
    EXPECT_TRUE(Logged("has no \"BossObject\""));
    EXPECT_TRUE(Logged("1 steps; fighting 2"));
    // The single step of the table is raised to the minimum, which the log line above gives as 2.
    EXPECT_EQ(controller->Boss()->Length(), BossResources::MIN_STEPS);
    EXPECT_TRUE(Inputs::Enabled) << "no intro to wait for";
    EXPECT_TRUE(controller->HUD->ActiveSelf());

    // A wrong press comes first: the sequence must stand at its start with the input still open,
    // so that the full sequence below can win.
    Press(Other(Sequence()[0]));
    EXPECT_EQ(controller->Boss()->CurrentSequenceIndex(), 0);
    EXPECT_TRUE(Inputs::Enabled) << "no finishing animation to wait for";
    for (const Step step : Sequence()) {
        Press(step);
    }
    ASSERT_TRUE(StepUntilLeaving(60));
    // The fight was entered on level 1, so reaching 2 shows that the win was counted.
    EXPECT_EQ(GameProgression::Instance().CurrentGameInfo().CurrentLevelId, 2);
}

TEST_F(BossFallbackTest, MoreStepsThanPosesAreCutToThePoses) {
    LoadBoss(2);
    EXPECT_TRUE(Logged("has 40 steps but 5 poses; fighting 5"));
    EXPECT_EQ(controller->Boss()->Length(), 5);
    EXPECT_EQ(controller->GetCurrentBossInfo()->NbSteps, 5) << "the health bar counts 5 too";
    // This boss has its picture, so unlike in the test above the intro has to end before the
    // presses. The five steps left after the cut are then enough to win.
    FinishIntro();
    for (const Step step : Sequence()) {
        Press(step);
    }
    ASSERT_TRUE(StepUntilLeaving());
}

} // namespace
} // namespace doorsworth
