#include "../ui/RoadFixture.h"
#include "TestHttpsServer.h"

#include "services/InGameMessage.h"
#include "support/ScopedEnv.h"
#include "ui/Menus.h"

#include "engine/platform/Version.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace doorsworth {
namespace {

// The shipped main menu against the local test server.
class MainMenuMessageTest : public testing::RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        ASSERT_TRUE(server.Ready()) << server.Failure();
        serverVariable.Set(server.Address("good"));
        caFileVariable.Set(server.CaFile());
        server.Put("/doorsworth/InGameMessageManifest", "/news\n");
        server.Put("/doorsworth/news", "The east wing is open again.");
    }

    // Put back as they were when the test ends.
    testenv::ScopedEnv serverVariable{InGameMessage::SERVER_VARIABLE};
    testenv::ScopedEnv caFileVariable{InGameMessage::CA_FILE_VARIABLE};

    // Frames of real time until `condition` holds or the requests' limit has passed.
    template <class Condition>
    bool StepUntilInRealTime(Condition condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(11);
        while (!condition() && std::chrono::steady_clock::now() < end) {
            harness->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return condition();
    }

    // Below the menu's canvas; Find sees active objects only, and the popup waits hidden.
    static engine::GameObject* Child(const char* path) {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        return canvas != nullptr ? canvas->FindChild(path) : nullptr;
    }
    static bool PopupShown() {
        engine::GameObject* popup = Child("InGameMessagePopup");
        return popup != nullptr && popup->ActiveSelf();
    }
    static std::string TextOf(const char* path) {
        engine::GameObject* object = Child(path);
        engine::Text* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text : "(none)";
    }

    testing::TestHttpsServer server;
};

TEST_F(MainMenuMessageTest, TheMenuShowsTheDaysMessageOnceAndItsVersion) {
    BootToMainMenu();
    EXPECT_EQ(TextOf("VersionLabel"), "v." + std::string(engine::AppVersion()) + ".X");
    ASSERT_TRUE(StepUntilInRealTime(PopupShown));
    EXPECT_EQ(TextOf("InGameMessagePopup/Panel/Message"), "The east wing is open again.");
    EXPECT_EQ(Menus::Instance().CurrentMenu()->Name(), "InGameMessagePopup");

    // Back to the main menu the same day: nothing is asked and nothing shows.
    Menus::GotoScene("MainMenu");
    ASSERT_TRUE(harness->StepUntil([] {
        return engine::SceneManager::SceneCount() == 1 &&
               engine::SceneManager::ActiveSceneName() == "MainMenu" &&
               Child("InGameMessagePopup") != nullptr;
    }));
    harness->Step(30);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(server.Requests().size(), 2u);
}

} // namespace
} // namespace doorsworth
