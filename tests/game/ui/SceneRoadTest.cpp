#include "ui/RoadFixture.h"

#include "core/Constants.h"
#include "model/GameProgression.h"
#include "ui/LoadingScreen.h"

#include "engine/input/Key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace doorsworth {
namespace {

using engine::Key;

class SceneRoadTest : public testing::RoadFixture {};

TEST_F(SceneRoadTest, SplashLeadsThroughTheLoadingScreenToTheMainMenu) {
    BootToMainMenu();
    EXPECT_EQ(road, (std::vector<std::string>{"Boot", "TransitionScreen", "MainMenu"}));
    ASSERT_NE(Menus::Instance().CurrentMenu(), nullptr);
    EXPECT_EQ(Menus::Instance().CurrentMenu()->Name(), "MainMenuPanel");
}

TEST_F(SceneRoadTest, PlayOnAFreshProfileStartsTheCampaignWithTheTutorial) {
    BootToMainMenu();
    Script().Press(Key::Return);
    ASSERT_TRUE(StepUntilAlone(Constants::SceneTutorial, 900)) << Active();
    EXPECT_EQ(road.back(), Constants::SceneTutorial);
    EXPECT_EQ(road[road.size() - 2], Constants::SceneTransition);
    // The new game has a profile to be saved under.
    EXPECT_NE(GameProgression::Instance().CurrentProfileIndex(), GameProgression::NO_PROFILE_ID);
    EXPECT_FALSE(LoadingScreen::InProgress());
}

} // namespace
} // namespace doorsworth
