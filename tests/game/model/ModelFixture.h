#pragma once

#include "core/GameEventManager.h"
#include "model/GameModeSource.h"
#include "model/Level.h"
#include "model/RoomResourceCounts.h"
#include "support/FreshState.h"

#include <gtest/gtest.h>

#include <string>

namespace doorsworth::testing {

// A mode the tests set by hand, standing in for the progression.
struct FakeModeSource : GameModeSource {
    bool infinite = false;
    bool challenge = false;
    bool IsInfiniteMode() const override { return infinite; }
    bool IsChallengeMode() const override { return challenge; }
};

// Every model test starts from an empty hub, the default resource counts and the campaign.
class ModelTest : public ::testing::Test {
protected:
    // First, so that it is the last to go.
    FreshState fresh;

    void UseMode(bool infinite, bool challenge) {
        mode.infinite = infinite;
        mode.challenge = challenge;
        GameModeSource::SetCurrent(&mode);
    }

    FakeModeSource mode;
};

// One room in five characters: the valid door, the wrong-door figure, the centre decoration,
// the wall colour, and '+' when the smaller plate number is on the left ('-' otherwise).
inline std::string Signature(const Room& room) {
    std::string s = room.GetValidDoor() == Door::Left ? "L" : "R";
    s += std::to_string(room.WrongDoorID()) + std::to_string(room.CenterDecorationID()) +
         std::to_string(room.WallColorID());
    s += room.leftPlateNumbers() < room.rightPlateNumbers() ? "+" : "-";
    return s;
}

// The signatures of a level's rooms, space separated.
inline std::string Signature(const Level& level) {
    std::string s;
    for (const auto& room : level.Rooms()) {
        s += (s.empty() ? "" : " ") + Signature(*room);
    }
    return s;
}

} // namespace doorsworth::testing
