#include "ui/RoadFixture.h"

#include "core/Constants.h"
#include "core/Prefs.h"
#include "loc/Loc.h"
#include "model/GameProgression.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace doorsworth {
namespace {

// Values a damaged or hand-edited save may hold, met on the shipped main menu's panels: the
// panel shows a valid value, the log names the fault, and the save keeps what it had until
// the player changes something.
class BadSaveTest : public testing::RoadFixture {
protected:
    static engine::GameObject* Panel(const std::string& path) {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        return canvas != nullptr ? canvas->FindChild(path) : nullptr;
    }
    static std::string TextOf(const std::string& path) {
        engine::GameObject* object = Panel(path);
        auto* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text : "(no text at " + path + ")";
    }
    static std::string SliderOf(const std::string& path) {
        engine::GameObject* object = Panel(path);
        auto* slider = object != nullptr ? object->GetComponent<engine::Slider>() : nullptr;
        return slider != nullptr ? std::to_string(slider->Value()) : "(no slider)";
    }
};

// Collects the warnings and errors logged while it lives.
class Warnings {
public:
    Warnings() {
        engine::Log::SetEchoToStderr(false);
        previous_ = engine::Log::SetSink([this](engine::LogChannel channel, std::string_view m) {
            if (channel != engine::LogChannel::Plain) {
                lines.emplace_back(m);
            }
        });
    }
    ~Warnings() {
        engine::Log::SetSink(previous_);
        engine::Log::SetEchoToStderr(true);
    }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;

    std::vector<std::string> lines;

private:
    engine::Log::Sink previous_;
};

TEST_F(BadSaveTest, EachFaultyValueIsShownAsAValidOneLoggedAndLeftInTheSave) {
    // Profile 2 stands on floor 2 with 5 rooms passed; each case spoils one value of it.
    GameProgression& progression = GameProgression::Instance();
    progression.LoadProgression(2);
    progression.CurrentGameInfo().MaxLevelId = 2;
    progression.CurrentGameInfo().CurrentLevelId = 2;
    progression.CurrentGameInfo().MaxRoomReached = 5;
    progression.SaveProgression();
    BootToMainMenu();
    const Loc& loc = Loc::Instance();
    const std::string floor = loc.Get("Level") + " ";
    const std::string threeMinutes = "3 " + loc.Get("MinutesTag");
    struct Case {
        const char* what;
        std::string key;
        std::string stored;
        const char* panel;
        const char* text;
        std::string expected;
    };
    const char* length = "ChallengePanel/Panel/LengthRow/Text";
    const char* profile = "CampaignPanel/Panel/ProfileRow/Text";
    const char* level = "CampaignPanel/Panel/LevelRow/Text";
    const std::vector<Case> cases{
        {"challenge length 7", GameProgression::ChallengeModeAllottedTimeKey(), "7",
         "ChallengePanel", length, threeMinutes},
        {"challenge length -1", GameProgression::ChallengeModeAllottedTimeKey(), "-1",
         "ChallengePanel", length, threeMinutes},
        // The campaign opens on the last profile played; none that exists is profile 1.
        {"last profile 11", GameProgression::LAST_USED_PROFILE_PREFSKEY, "11", "CampaignPanel",
         profile, loc.Get("Profile") + " 1"},
        {"last profile 0", GameProgression::LAST_USED_PROFILE_PREFSKEY, "0", "CampaignPanel",
         profile, loc.Get("Profile") + " 1"},
        {"floor 42", "profile_2_currentlevelid", "42", "CampaignPanel", level, floor + "2 "},
        {"furthest floor 7", "profile_2_maxlevelid", "7", "CampaignPanel", level, floor + "1 "},
        {"room 999 of 20", "profile_2_maxroomreached", "999", "CampaignPanel", level, floor + "2 "},
        {"room -4", "profile_2_maxroomreached", "-4", "CampaignPanel", level, floor + "2 "},
    };
    Prefs& prefs = Prefs::Instance();
    for (const Case& c : cases) {
        const bool hadKey = prefs.HasKey(c.key);
        const std::string before = prefs.GetString(c.key, "");
        prefs.SetString(c.key, c.stored);
        Warnings warnings;
        // As at a new start: nothing chosen yet, the panel finds its profile in the save.
        GameProgression::ResetInstance();
        if (c.key != GameProgression::LAST_USED_PROFILE_PREFSKEY) {
            GameProgression::Instance().LoadProgression(2);
        }
        ASSERT_TRUE(harness->LoadScene(Constants::SceneMainMenu));
        harness->Step(3);
        Panel(c.panel)->SetActive(true);
        harness->Step(3);
        const std::string shown = TextOf(c.text);
        Menus::Instance().Back();
        harness->Step(3);
        EXPECT_EQ(shown, c.expected) << c.what;
        EXPECT_FALSE(warnings.lines.empty()) << c.what << ": nothing logged";
        EXPECT_EQ(prefs.GetString(c.key, "(none)"), c.stored) << c.what << ": written over";
        if (hadKey) {
            prefs.SetString(c.key, before);
        } else {
            prefs.DeleteKey(c.key);
        }
    }
}

// Volumes are applied when the game starts: the mixer keeps its own level for a value that is
// no number, and the options show that level without writing it back.
TEST_F(BadSaveTest, VolumesThatAreNoNumbersPlayAtFullLevelAndStayInTheSave) {
    Prefs& prefs = Prefs::Instance();
    prefs.SetString(Constants::KEY_SFX_VOLUME, "NaN");
    prefs.SetString(Constants::KEY_MUSIC_VOLUME, "Infinity");
    {
        Warnings warnings;
        BootToMainMenu();
        harness->Step(3);
        EXPECT_EQ(warnings.lines.size(), 2u);
    }
    Panel("OptionsPanel")->SetActive(true);
    harness->Step(3);
    EXPECT_EQ(SliderOf("OptionsPanel/Panel/SfxRow/Slider"), std::to_string(1.0f));
    EXPECT_EQ(SliderOf("OptionsPanel/Panel/MusicRow/Slider"), std::to_string(1.0f));
    Menus::Instance().Back();
    harness->Step(3);
    EXPECT_EQ(prefs.GetString(Constants::KEY_SFX_VOLUME, ""), "NaN");
    EXPECT_EQ(prefs.GetString(Constants::KEY_MUSIC_VOLUME, ""), "Infinity");
}

} // namespace
} // namespace doorsworth
