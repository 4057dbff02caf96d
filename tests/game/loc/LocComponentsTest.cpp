/*
 * Runs the text and image components on live game objects and checks when they replace designed
 * content. The fixture points the shared Loc table at the engine's resources and loads English
 * before a test starts; Make then builds an object whose components wake on activation. Texts are
 * checked after a harness step, pictures as soon as Make returns.
 */
#include "loc/Loc.h"
#include "loc/LocImage.h"
#include "loc/LocText.h"
#include "loc/ResourcesTextSource.h"

#include <engine/core/GameObject.h>
#include <engine/harness/Harness.h>
#include <engine/platform/Log.h>
#include <engine/render/RenderComponents.h>
#include <engine/render/Sprite.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/resources/Resources.h>
#include <engine/ui/Image.h>
#include <engine/ui/Text.h>
#include <engine/ui/UiComponents.h>

#include <gtest/gtest.h>

namespace doorsworth {
namespace {

// The process-wide table reads the small English file of the fixture's resources.
class LocComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::RegisterRenderComponents();
        engine::RegisterUiComponents();
        Loc::UseTextSource(std::make_shared<ResourcesTextSource>());
        Loc::Instance().SetLanguage(Language::English);
        // SetLanguage does not reload when the language is already English, as it may be after an
        // earlier test, so the table is read again explicitly.
        Loc::Instance().RefreshDictionnary();
        designed = engine::Resources::Load<engine::Sprite>("Pictures/Designed");
        // A fatal failure in SetUp keeps the test body from running without its sprite.
        ASSERT_NE(designed, nullptr);
    }
    void TearDown() override { engine::Log::SetEchoToStderr(true); }

    // Components added while the object is inactive wake when it is activated, after their
    // fields are set, as they do when a scene is loaded.
    template <class... Setup>
    engine::GameObject& Make(const char* name, Setup... setup) {
        engine::GameObject& object = engine::GameObject::Create(name);
        // The callbacks run left to right between the two SetActive calls; on an active object a
        // component could wake before its locTag is set.
        object.SetActive(false);
        (setup(object), ...);
        object.SetActive(true);
        return object;
    }

    // Declared before designed, so the fixture lets go of the sprite before the harness is
    // destroyed.
    engine::Harness harness{std::filesystem::path(DOORSWORTH_TEST_DATA_DIR) / "loc" / "assets"};
    std::shared_ptr<const engine::Sprite> designed;
};

TEST_F(LocComponentsTest, LocTextFillsItsTextOnceWhenItStarts) {
    engine::GameObject& object = Make("Label", [](engine::GameObject& o) {
        o.AddComponent<engine::Text>().text = "designed";
        o.AddComponent<LocText>().locTag = "Title";
    });
    auto* text = object.GetComponent<engine::Text>();
    harness.Step();
    EXPECT_EQ(text->text, "Hello\nthere");

    LocText* loc = object.GetComponent<LocText>();
    // A new tag alone changes nothing on screen, even after another step. UpdateText looks it up,
    // and a tag without an entry shows as itself.
    loc->SetTag("Unknown tag");
    harness.Step();
    EXPECT_EQ(text->text, "Hello\nthere");
    loc->UpdateText();
    EXPECT_EQ(text->text, "Unknown tag");
}

TEST_F(LocComponentsTest, LocTextWithAnEmptyTagLeavesTheDesignedText) {
    engine::GameObject& object = Make("Label", [](engine::GameObject& o) {
        o.AddComponent<engine::Text>().text = "designed";
        o.AddComponent<LocText>();
    });
    harness.Step();
    EXPECT_EQ(object.GetComponent<engine::Text>()->text, "designed");
}

TEST_F(LocComponentsTest, LocImageSetsTheUiImageFirstElseTheSpriteRenderer) {
    engine::GameObject& both = Make("Both", [&](engine::GameObject& o) {
        o.AddComponent<engine::Image>().sprite = designed;
        o.AddComponent<engine::SpriteRenderer>().sprite = designed;
        o.AddComponent<LocImage>().locTag = "Flag";
    });
    // The harness has not stepped yet, so the swap happens during activation. With both components
    // present the Image takes the picture and the SpriteRenderer keeps the designed one.
    EXPECT_NE(both.GetComponent<engine::Image>()->sprite, designed);
    ASSERT_NE(both.GetComponent<engine::Image>()->sprite, nullptr);
    EXPECT_EQ(both.GetComponent<engine::SpriteRenderer>()->sprite, designed);

    engine::GameObject& sprite = Make("Sprite", [&](engine::GameObject& o) {
        o.AddComponent<engine::SpriteRenderer>().sprite = designed;
        o.AddComponent<LocImage>().locTag = "Flag";
    });
    EXPECT_EQ(sprite.GetComponent<engine::SpriteRenderer>()->sprite,
              both.GetComponent<engine::Image>()->sprite);
}

TEST_F(LocComponentsTest, LocImageKeepsTheDesignedPictureWhenTheTextNamesNone) {
    // An empty tag, or one that leads to no sprite, must not clear the picture to null.
    for (const char* tag : {"NoPicture", "Not a tag", ""}) {
        engine::GameObject& object = Make("Picture", [&](engine::GameObject& o) {
            o.AddComponent<engine::Image>().sprite = designed;
            o.AddComponent<LocImage>().locTag = tag;
        });
        EXPECT_EQ(object.GetComponent<engine::Image>()->sprite, designed) << tag;
    }
}

} // namespace
} // namespace doorsworth
