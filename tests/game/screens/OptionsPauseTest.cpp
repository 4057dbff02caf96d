/*
 * Checks the volume conversion by itself, then the options and pause panels in the scenes where
 * they appear. The options panel sits under Canvas in the main menu and under Menus in the room
 * scene, so lookups take the root's name. Slider values are gains from 0 to 1, while the mixer and
 * Prefs hold decibels under the same key. OpenRoom prepares the game mode first and changes the
 * scene afterwards, because the pause panel depends on the mode.
 */
#include "ui/RoadFixture.h"

#include "audio/AudioManager.h"
#include "core/Constants.h"
#include "core/Prefs.h"
#include "model/GameProgression.h"
#include "screens/OptionsMenu.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Key.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <string>

namespace doorsworth {
namespace {

using engine::Key;

// A gain g becomes 20 * log10(g) decibels: 0.5 gives about -6.02. Backwards, -80 gives 10^(-80/20)
// = 0.0001, so the floor does not come back as exactly 0.
TEST(VolumeTest, GainsBecomeDecibelsWithAFloorAtMinus80) {
    EXPECT_FLOAT_EQ(OptionsMenu::PercentToDB(1.0f), 0.0f);
    EXPECT_NEAR(OptionsMenu::PercentToDB(0.5f), -6.0206f, 1e-3);
    EXPECT_NEAR(OptionsMenu::DBToPercent(-80.0f), 0.0001f, 1e-7);
    EXPECT_FLOAT_EQ(OptionsMenu::DBToPercent(0.0f), 1.0f);
}

// The options panel of each scene and the pause panel's buttons, on the shipped scenes.
class OptionsPauseTest : public testing::RoadFixture {
protected:
    static engine::GameObject* Under(const char* root, const std::string& path) {
        engine::GameObject* canvas = engine::GameObject::Find(root);
        return canvas != nullptr ? canvas->FindChild(path) : nullptr;
    }
    void OpenRoom(bool challenge) {
        BootToMainMenu();
        GameProgression& progression = GameProgression::Instance();
        // Both branches must run before the scene change, as the room scene starts from the
        // current progression.
        if (challenge) {
            progression.CurrentGameInfo().ChallengeModeAllottedTime = 3;
            progression.StartChallengeModeProgression();
        } else {
            progression.LoadProgression(1);
            progression.CurrentGameInfo().ForceLevel(1);
        }
        Menus::GotoScene(Constants::SceneGame);
        ASSERT_TRUE(StepUntilAlone(Constants::SceneGame)) << Active();
        harness->Step(2);
    }
};

TEST_F(OptionsPauseTest, TheSlidersStoreDecibelsAndTheMixerFollows) {
    BootToMainMenu();
    engine::GameObject* panel = Under("Canvas", "OptionsPanel");
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    harness->Step(2);
    auto* sfx = Under("Canvas", "OptionsPanel/Panel/SfxRow/Slider")->GetComponent<engine::Slider>();
    engine::AudioMixer* mixer = AudioManager::Instance().MasterMixer();
    ASSERT_NE(mixer, nullptr);
    struct Case {
        float gain;
        float db;
    };
    // A gain of 0 has no finite logarithm and must end at the floor of -80. Full volume comes
    // last, so the test leaves the setting at 0 dB.
    for (const Case& c : {Case{0.5f, -6.0206f}, Case{0.0f, -80.0f}, Case{1.0f, 0.0f}}) {
        sfx->SetValue(c.gain);
        // Starts at 1, which matches none of the expected values, so a reading that was not filled
        // in cannot pass. The fallback given to Prefs below works the same way.
        float live = 1.0f;
        ASSERT_TRUE(mixer->GetFloat(Constants::KEY_SFX_VOLUME, live));
        EXPECT_NEAR(live, c.db, 1e-3) << c.gain;
        EXPECT_NEAR(Prefs::Instance().GetFloat(Constants::KEY_SFX_VOLUME, 1.0f), c.db, 1e-3);
    }
    // In the main menu the arrows' toggle is hidden with its row.
    EXPECT_FALSE(Under("Canvas", "OptionsPanel/Panel/FakeButtonsRow")->ActiveSelf());
    Script().Press(Key::Escape);
    harness->Step(3);
    EXPECT_EQ(Menus::Instance().CurrentMenu()->Name(), "MainMenuPanel");
}

TEST_F(OptionsPauseTest, TheRestartButtonIsOnlyInAChallenge) {
    for (bool challenge : {false, true}) {
        OpenRoom(challenge);
        Script().Press(Key::Escape);
        harness->Step(3);
        ASSERT_EQ(Menus::Instance().CurrentMenu()->Name(), "PauseMenu");
        EXPECT_EQ(Under("Menus", "PauseMenu/Panel/ButtonRestart")->ActiveSelf(), challenge);
        // The options open from the pause panel, without the arrows' toggle, and lead back.
        Under("Menus", "OptionsPanel")->SetActive(true);
        harness->Step(2);
        EXPECT_FALSE(Under("Menus", "OptionsPanel/Panel/FakeButtonsRow")->ActiveSelf());
        // The first Escape closes only the options and uncovers the pause panel; the second,
        // below, closes that one too.
        Script().Press(Key::Escape);
        harness->Step(3);
        EXPECT_EQ(Menus::Instance().CurrentMenu()->Name(), "PauseMenu");
        Script().Press(Key::Escape);
        harness->Step(3);
        // Leaves the room scene so that the second round can boot to the main menu afresh.
        harness->LoadScene("Boot");
    }
}

} // namespace
} // namespace doorsworth
