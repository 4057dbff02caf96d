/*
 * Checks the rules of a boss fight without loading a scene: how a seed draws the steps, how a
 * level changes the seed, and which events a correct, wrong or final step sends. Expected
 * sequences are rebuilt by hand from the same generator. Events are read from a recorder that is
 * created or cleared just before the steps under test.
 */
#include "boss/Boss.h"
#include "core/GameEventManager.h"
#include "core/SeededRandom.h"
#include "model/StoreFixture.h"
#include "support/EventRecorder.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace doorsworth {
namespace {

using BossRulesTest = testing::StoreFixture;

TEST_F(BossRulesTest, TheSameSeedMeetsTheSameSequenceAndEachFloorMultipliesTheSeed) {
    EXPECT_EQ(Boss(6, 7).Sequence(), Boss(6, 7).Sequence());
    // The factor is the level plus one, so level 2 gives 7 * 3 = 21 and level 0 leaves the seed as
    // it is.
    EXPECT_EQ(BossSeed(7, 2), 21);
    EXPECT_EQ(BossSeed(7, 0), 7);
    // 32-bit multiplication that wraps: (2^31 - 1) * 2 is -2.
    EXPECT_EQ(BossSeed(INT_MAX, 1), -2);
    // -2^31 * 2 is -2^32, whose low 32 bits are all zero.
    EXPECT_EQ(BossSeed(INT_MIN, 1), 0);
}

// Every draw is kept except, for a sequence of one step throughout, exactly one flip at the
// index the generator draws next.
TEST_F(BossRulesTest, NoSequenceOfTwoOrMoreStepsIsAllOneStepAndOnlyOneStepIsEverFlipped) {
    int flipped = 0;
    for (int seed = -300; seed < 3000; ++seed) {
        for (int length = 2; length <= 10; ++length) {
            const Boss boss(length, seed);
            ASSERT_TRUE(boss.IsValidSequence()) << "seed " << seed << ", length " << length;
            ASSERT_EQ(boss.Length(), length);
            // Redraws the sequence by hand, one Next for each step, with an even value for Left
            // and an odd one for Right.
            SeededRandom r(seed);
            std::vector<Step> raw;
            for (int i = 0; i < length; ++i) {
                raw.push_back(r.Next() % 2 == 0 ? Step::Left : Step::Right);
            }
            int differences = 0;
            for (int i = 0; i < length; ++i) {
                differences += raw[static_cast<std::size_t>(i)] !=
                               boss.Sequence()[static_cast<std::size_t>(i)];
            }
            const bool allOne =
                std::all_of(raw.begin(), raw.end(), [&raw](Step s) { return s == raw.front(); });
            if (allOne) {
                ++flipped;
                // A fresh generator is moved past the draws that made the sequence, so its next
                // draw, bounded by the length, is the index of the flipped step.
                SeededRandom again(seed);
                for (int i = 0; i < length; ++i) {
                    again.Next();
                }
                const int index = again.Next(0, length);
                EXPECT_NE(boss.Sequence()[static_cast<std::size_t>(index)], raw.front());
            }
            // Checking the flipped index alone would not show that the other steps stayed as
            // drawn. Raw Left, Left, Left with index 1 must become Left, Right, Left, which is one
            // difference.
            ASSERT_EQ(differences, allOne ? 1 : 0) << "seed " << seed << ", length " << length;
        }
    }
    EXPECT_GT(flipped, 0) << "the seeds above include sequences that needed the flip";
}

TEST_F(BossRulesTest, FourCorrectStepsOfFiveProgressFourTimesAndTheFifthFinishesOnly) {
    Boss boss(5, 7);
    testing::EventRecorder recorder;
    for (int i = 0; i < 4; ++i) {
        boss.OnNextStep(boss.Sequence()[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(recorder.Count("OnPlayerProgressAgainstBoss"), 4u);
    EXPECT_EQ(recorder.Count("OnPlayerFinishHim"), 0u);
    recorder.Clear();
    const Step last = boss.Sequence()[4];
    boss.OnNextStep(last);
    const std::string feedback =
        last == Step::Left ? "OnCorrectLeftBossInput()" : "OnCorrectRightBossInput()";
    // The whole list is compared, so a progress event sent along with the finish would fail here,
    // and so would a finish sent before the feedback.
    EXPECT_EQ(recorder.Events(), (std::vector<std::string>{feedback, "OnPlayerFinishHim()"}));
    // A win leaves the index one past the last step, whereas a wrong step sets it back to 0.
    EXPECT_EQ(boss.CurrentSequenceIndex(), 5);
}

TEST_F(BossRulesTest, AWrongStepAtIndex3IsReportedBeforeTheBossFinishesDidozAndStartsOver) {
    // A seed whose sequence of 5 has a step at index 3 that differs from its first step makes
    // "start over" visible: the old position's answer is wrong again.
    for (const Step wrongSide : {Step::Left, Step::Right}) {
        SCOPED_TRACE(wrongSide == Step::Left ? "wrong left" : "wrong right");
        int seed = 1;
        // Stops at the first seed whose step at index 3 is the other side, which makes wrongSide
        // the wrong answer there.
        while (Boss(5, seed).Sequence()[3] == wrongSide) {
            ++seed;
        }
        Boss boss(5, seed);
        for (int i = 0; i < 3; ++i) {
            boss.OnNextStep(boss.Sequence()[static_cast<std::size_t>(i)]);
        }
        // Created after the three correct steps, so that their events stay out of the list
        // compared below.
        testing::EventRecorder recorder;
        boss.OnNextStep(wrongSide);
        const std::string wrong =
            wrongSide == Step::Left ? "OnWrongLeftBossInput()" : "OnWrongRightBossInput()";
        EXPECT_EQ(recorder.Events(), (std::vector<std::string>{wrong, "OnBossFinishHim()"}));
        EXPECT_EQ(boss.CurrentSequenceIndex(), 0);
        const std::vector<Step> before = boss.Sequence();

        recorder.Clear();
        boss.OnNextStep(boss.Sequence()[0]);
        EXPECT_EQ(recorder.Count("OnPlayerProgressAgainstBoss"), 1u);
        EXPECT_EQ(boss.CurrentSequenceIndex(), 1);
        EXPECT_EQ(boss.Sequence(), before) << "the sequence never changes";
    }
}

} // namespace
} // namespace doorsworth
