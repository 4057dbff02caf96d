/*
 * Plays a real room scene and checks which seen-item flags, counters and achievement progress come
 * out of it. The recording social service goes in before the achievements manager is touched; the
 * test then passes five rooms, reads the store, picks a wrong door and reads the store again.
 */
#include "../scene/RoomSceneFixture.h"

#include "services/AchievementsManager.h"

#include "engine/social/RecordingSocialService.h"
#include "engine/social/SocialService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace doorsworth::testing {
namespace {

// The achievements read the real room scene: its controller's level and the names of the
// decoration and wrong-door figure shown.
class AchievementsRoomSceneTest : public RoomSceneFixture {
protected:
    void SetUp() override {
        RoomSceneFixture::SetUp();
        auto recording = std::make_unique<engine::RecordingSocialService>();
        // Taken before the move, which leaves the unique_ptr empty.
        social = recording.get();
        engine::SocialService::SetInstance(std::move(recording));
        AchievementsManager::Touch();
    }

    bool Reported(const std::string& id) const {
        return std::any_of(social->progressReports.begin(), social->progressReports.end(),
                           [&](const auto& r) { return r.id == id; });
    }

    // Owned by the engine context's social service slot.
    engine::RecordingSocialService* social = nullptr;
};

TEST_F(AchievementsRoomSceneTest, WalkingTheFurthestFloorAndGettingScaredCounts) {
    PlayCampaignFloor(1);
    BuildScene();
    for (int i = 0; i < 5; ++i) {
        PassRoom();
    }
    EXPECT_TRUE(Store().GetBool("Achievement_OnARoll", false));
    ASSERT_TRUE(Reported("GotADegreeInInteriorDesign"));
    EXPECT_TRUE(Store().GetBool("SeenDecoration_" + view->DecorationName(), false));
    const int decorations = Store().GetInt("decorationsSeenCount", 0);
    // A range and not an exact count: five rooms may repeat a decoration, and there can be no more
    // distinct ones than the resources hold.
    EXPECT_GE(decorations, 1);
    EXPECT_LE(decorations, static_cast<int>(resources->CenterDecorations.size()));

    // Read before the door is chosen, while the room with this figure is still the current one.
    const std::string figure = view->WrongDoorName();
    Choose(Other(ValidDoor()));
    // Runs five frames past the scare, so that its effects are in the store when it is read.
    harness->Step(SCARE_FRAMES + 5);
    EXPECT_TRUE(Store().GetBool("SeenWrongDoor_" + figure, false));
    EXPECT_EQ(Store().GetInt("wrongDoorsSeenCount", 0), 1);
    EXPECT_EQ(AchievementsManager::Instance().NewDoorCount(), 0);
    EXPECT_TRUE(AchievementsManager::Instance().OpenDoorTimes().empty());
}

} // namespace
} // namespace doorsworth::testing
