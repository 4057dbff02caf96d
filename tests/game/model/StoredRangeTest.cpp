/*
 * Writes one damaged or edge value into an empty preference store, restarts, and checks what the
 * progression or the statistics make of it. Each table row pairs a function that stores with one
 * that reads, plus the expected value and the key the log should name. The order matters: store,
 * restart so that the value comes back from the files, redirect the log, then read, because
 * loading and its range checks happen on that first read.
 */
#include "core/GameEventManager.h"
#include "model/GameProgression.h"
#include "model/GameStats.h"

#include "StoreFixture.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace doorsworth {
namespace {

using StoredRangeTest = testing::StoreFixture;

// What a damaged or hand-edited save may hold, and what the game reads from it after a
// restart: out of range gives the default and one log line naming the key; in range (the
// edges included) is read as it stands without a line.
struct Case {
    const char* name;
    // Runs before the restart, on an emptied store.
    std::function<void(Prefs&)> store;
    // Runs after the restart with the log captured, so it has to be what first touches the
    // service.
    std::function<double()> read;
    // A double holds every int exactly, INT_MAX included, so one type serves all rows and exact
    // comparison works.
    double expected;
    const char* loggedKey; // nullptr: nothing logged
};

// The exist flag and the last used index make the restart load profile 1. The values are judged
// together: room 20 is kept when the furthest level is 2, room 21 is not, and level 99 allows 150.
void Profile1(Prefs& prefs, int current, int max, int room) {
    prefs.SetBool("profile_1_exist", true);
    prefs.SetInt("lastusedprofile", 1);
    prefs.SetInt("profile_1_currentlevelid", current);
    prefs.SetInt("profile_1_maxlevelid", max);
    prefs.SetInt("profile_1_maxroomreached", room);
}

double Current() {
    return GameProgression::Instance().CurrentGameInfo().CurrentLevelId;
}
double MaxLevel() {
    return GameProgression::Instance().CurrentGameInfo().MaxLevelId;
}
double MaxRoom() {
    return GameProgression::Instance().CurrentGameInfo().MaxRoomReached;
}
// The infinite mode keeps its best room under a key of its own, so its progression has to be
// loaded before the usual reader sees it.
double InfiniteBest() {
    GameProgression::Instance().LoadInfiniteModeProgression(false);
    return MaxRoom();
}

TEST_F(StoredRangeTest, SavedValuesOutOfTheirRangesAreLoggedAndReadAsTheirDefaults) {
    const std::vector<Case> cases = {
        {"level 6", [](Prefs& p) { Profile1(p, 6, 2, 3); }, Current, 1, "profile_1_currentlevelid"},
        {"level 99", [](Prefs& p) { Profile1(p, 99, 99, 0); }, Current, 99, nullptr},
        {"tutorial", [](Prefs& p) { Profile1(p, 0, 2, 3); }, Current, 0, nullptr},
        {"max -1", [](Prefs& p) { Profile1(p, 1, -1, 0); }, MaxLevel, 1, "profile_1_maxlevelid"},
        {"max 98", [](Prefs& p) { Profile1(p, 1, 98, 0); }, MaxLevel, 1, "profile_1_maxlevelid"},
        {"room INT_MAX", [](Prefs& p) { Profile1(p, 2, 2, INT_MAX); }, MaxRoom, 0,
         "profile_1_maxroomreached"},
        {"room -1", [](Prefs& p) { Profile1(p, 2, 2, -1); }, MaxRoom, 0,
         "profile_1_maxroomreached"},
        {"room past floor 2", [](Prefs& p) { Profile1(p, 2, 2, 21); }, MaxRoom, 0,
         "profile_1_maxroomreached"},
        {"floor 2 done", [](Prefs& p) { Profile1(p, 2, 2, 20); }, MaxRoom, 20, nullptr},
        {"super level", [](Prefs& p) { Profile1(p, 99, 99, 150); }, MaxRoom, 150, nullptr},
        {"room of a bad floor", [](Prefs& p) { Profile1(p, 1, 7, 30); }, MaxRoom, 0,
         "profile_1_maxroomreached"},
        {"profile 11",
         [](Prefs& p) {
             // The profile is marked as existing, so that only its index can be the reason for
             // refusing it; index 10 below is the highest accepted.
             p.SetBool("profile_11_exist", true);
             p.SetInt("lastusedprofile", 11);
         },
         [] { return GameProgression::Instance().CurrentProfileIndex(); }, 1, "lastusedprofile"},
        {"profile 10",
         [](Prefs& p) {
             p.SetBool("profile_10_exist", true);
             p.SetInt("lastusedprofile", 10);
         },
         [] { return GameProgression::Instance().CurrentProfileIndex(); }, 10, nullptr},
        {"infinite INT_MAX",
         [](Prefs& p) { p.SetInt("profile_infinitemode_maxroomreached", INT_MAX); }, InfiniteBest,
         0, "profile_infinitemode_maxroomreached"},
        {"infinite -4", [](Prefs& p) { p.SetInt("profile_infinitemode_maxroomreached", -4); },
         InfiniteBest, 0, "profile_infinitemode_maxroomreached"},
        {"challenge 4", [](Prefs& p) { p.SetInt("challengemode_selectedallottedtime", 4); },
         [] { return GameProgression::ReadChallengeLength().value_or(-1); }, -1,
         "challengemode_selectedallottedtime"},
        {"challenge 5", [](Prefs& p) { p.SetInt("challengemode_selectedallottedtime", 5); },
         [] { return GameProgression::ReadChallengeLength().value_or(-1); }, 5, nullptr},
        {"negative counter", [](Prefs& p) { p.SetLong("CorrectDoorSelectedCount", -5); },
         [] {
             // The service must exist before the dispatch to hear the event. The stored -5 is read
             // as 0, and the one event makes it 1.
             GameStats::Instance();
             GameEventManager::Instance().DispatchCorrectDoorSelected(Door::Left, 0);
             return static_cast<double>(GameStats::Instance().GetNbOfCorrectDoorSelected());
         },
         1, "CorrectDoorSelectedCount"},
        {"int counter at its top", [](Prefs& p) { p.SetInt("SkippedAnimCount", INT_MAX); },
         [] {
             // Built first so that it hears the event. INT_MAX is a valid stored value, and one
             // more skip leaves it there instead of overflowing.
             GameStats::Instance();
             GameEventManager::Instance().DispatchAnimationSkipped();
             return static_cast<double>(GameStats::Instance().GetNbOfSkippedAnims());
         },
         INT_MAX, nullptr},
        {"infinite play time", [](Prefs& p) { p.SetFloat("TellAFriendTotalPlaytime", INFINITY); },
         [] { return GameStats::Instance().GetTotalPlayTime(); }, 0, "TellAFriendTotalPlaytime"},
        {"huge play time", [](Prefs& p) { p.SetFloat("TellAFriendTotalPlaytime", 3e38f); },
         [] {
             // 3e38 is finite yet still out of range. Refreshing first shows that the total stays
             // at the default and that the key is not logged a second time.
             GameStats::Instance().RefreshTotalPlayTime();
             return GameStats::Instance().GetTotalPlayTime();
         },
         0, "TellAFriendTotalPlaytime"},
        {"negative session", [](Prefs& p) { p.SetFloat("LongestSessionPlayTime", -INFINITY); },
         [] { return GameStats::Instance().GetLongestSessionPlaytime(); }, 0,
         "LongestSessionPlayTime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The data folder is shared by all rows, so keys left by the previous row would otherwise
        // affect this one.
        Store().DeleteAll();
        c.store(Store());
        Restart();
        std::vector<std::string> lines;
        // The sink writes into a local vector, so the previous sink has to be put back before this
        // pass of the loop ends.
        auto previous = engine::Log::SetSink(
            [&](engine::LogChannel, std::string_view line) { lines.emplace_back(line); });
        const double read = c.read();
        engine::Log::SetSink(std::move(previous));
        EXPECT_EQ(read, c.expected);
        int naming = 0;
        for (const std::string& line : lines) {
            // The null test comes first because find must not be given a null pointer. Lines about
            // other keys are not counted: a furthest level of 7 with room 30 has two bad values,
            // and only the room's key is looked for.
            naming += c.loggedKey != nullptr && line.find(c.loggedKey) != std::string::npos;
        }
        EXPECT_EQ(naming, c.loggedKey != nullptr ? 1 : 0);
        if (c.loggedKey == nullptr) {
            // front() is evaluated only when the check fails, and then the vector is not empty.
            EXPECT_TRUE(lines.empty()) << lines.front();
        }
    }
}

} // namespace
} // namespace doorsworth
