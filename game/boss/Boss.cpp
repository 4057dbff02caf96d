/*
 * Draws a left/right sequence from a seed and judges the player's steps against it, one index at a
 * time. Results go out as hub events: first the one for the side pressed, then progress, victory
 * or defeat.
 */
#include "boss/Boss.h"

#include "core/GameEventManager.h"

#include <cstdint>

namespace doorsworth {

Boss::Boss(int nbSteps, int seed) {
    SeededRandom r(seed);
    CreateSequence(r, nbSteps);
}

void Boss::CreateSequence(SeededRandom& r, int nbSteps) {
    sequence.assign(static_cast<std::size_t>(nbSteps > 0 ? nbSteps : 0), Step::Left);
    for (Step& step : sequence) {
        step = r.Next() % 2 == 0 ? Step::Left : Step::Right;
    }
    // A one-step sequence stays one-sided even after the flip, so repeating this until the check
    // passed would never end.
    if (!IsValidSequence() && !sequence.empty()) {
        Step& flipped = sequence[static_cast<std::size_t>(r.Next(0, Length()))];
        flipped = flipped == Step::Left ? Step::Right : Step::Left;
    }
}

bool Boss::IsValidSequence() const {
    bool left = false;
    bool right = false;
    for (const Step step : sequence) {
        left = left || step == Step::Left;
        right = right || step == Step::Right;
        if (left && right) {
            return true;
        }
    }
    return false;
}

void Boss::OnNextStep(Step step) {
    if (sequence.empty()) {
        return;
    }
    auto& hub = GameEventManager::Instance();
    if (currentSequenceIndex < Length() &&
        step == sequence[static_cast<std::size_t>(currentSequenceIndex)]) {
        if (step == Step::Left) {
            hub.DispatchCorrectLeftBossInput();
        } else {
            hub.DispatchCorrectRightBossInput();
        }
        ++currentSequenceIndex;
        if (currentSequenceIndex == Length()) {
            hub.DispatchPlayerFinishHim();
        } else {
            hub.DispatchPlayerProgressAgainstBoss();
        }
        return;
    }
    if (step == Step::Left) {
        hub.DispatchWrongLeftBossInput();
    } else {
        hub.DispatchWrongRightBossInput();
    }
    // Reset before the defeat goes out, so its listeners already see index 0.
    currentSequenceIndex = 0;
    hub.DispatchBossFinishHim();
}

int BossSeed(int profileSeed, int levelID) {
    // Unsigned arithmetic wraps where signed overflow would be undefined: 2000000000 times 3
    // becomes 1705032704. The plus one keeps level 0 from turning every profile seed into 0.
    const auto product =
        static_cast<std::uint32_t>(profileSeed) * static_cast<std::uint32_t>(levelID + 1);
    return static_cast<int>(product);
}

} // namespace doorsworth
