#pragma once

#include "core/SeededRandom.h"
#include "core/Step.h"

#include <vector>

namespace doorsworth {

// The rules of a boss fight: a hidden sequence of left and right steps, drawn once from a seed,
// and the index of the next step the player must find. A wrong step starts the same sequence
// again from its first step. The outcome of every step is published on the hub.
class Boss {
public:
    Boss(int nbSteps, int seed);

    // Fills `sequence` with `nbSteps` draws of `r` (even: Left, odd: Right), then flips one
    // step at a drawn index if the sequence is all one step: once, not in a loop.
    void CreateSequence(SeededRandom& r, int nbSteps);
    // True when the sequence holds at least one Left and one Right.
    bool IsValidSequence() const;
    // Judges the step the player entered and publishes what followed.
    void OnNextStep(Step step);

    const std::vector<Step>& Sequence() const { return sequence; }
    int CurrentSequenceIndex() const { return currentSequenceIndex; }
    int Length() const { return static_cast<int>(sequence.size()); }

private:
    std::vector<Step> sequence;
    int currentSequenceIndex = 0;
};

// The seed of a floor's boss: the profile's seed times the level id plus one, in 32 bits that
// wrap, so every floor's boss has its own sequence even when two share a length.
int BossSeed(int profileSeed, int levelID);

} // namespace doorsworth
