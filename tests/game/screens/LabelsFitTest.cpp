#include "ui/RoadFixture.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "loc/Language.h"
#include "loc/Loc.h"
#include "model/GameProgression.h"
#include "ui/GenericPromptPanel.h"
#include "ui/RegisterMenuOnEnable.h"

#include "engine/core/GameObject.h"
#include "engine/render/HeadlessImageCodec.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/RenderHost.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace doorsworth {
namespace {

// Every text of every panel of the menus, in the six languages and the three screen shapes,
// laid out with the real fonts (no window: the drawing is recorded, not shown): none may
// stand out of its own box, out of the button it labels or off the screen, and none may have
// a word broken between its letters.
class LabelsFitTest : public testing::RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        auto renderer = std::make_unique<engine::HeadlessRenderer>();
        output = renderer.get();
        host = std::make_unique<engine::RenderHost>(std::move(renderer),
                                                    std::make_unique<engine::HeadlessImageCodec>(),
                                                    engine::CreateSdlTextBackend());
        harness->SetRender(true);
    }
    void TearDown() override {
        harness->SetRender(false);
        RoadFixture::TearDown();
        host.reset();
    }

    struct Shape {
        engine::PixelSize size;
        const char* name;
    };
    static constexpr Shape SHAPES[] = {
        {{1280, 720}, "16:9"}, {{960, 720}, "4:3"}, {{1560, 720}, "19.5:9"}};

    // The texts drawn now that do not fit, one line each.
    std::vector<std::string> Misfits(const std::string& where) const {
        std::vector<std::string> misfits;
        const float screenW = static_cast<float>(output->OutputSize().w);
        const float screenH = static_cast<float>(output->OutputSize().h);
        constexpr float SLACK = 1.0f; // rounding of the layout to whole pixels
        for (engine::Canvas* canvas : engine::Canvas::InDrawingOrder()) {
            for (const engine::UiItem& item : engine::CollectUi(*canvas)) {
                auto* text = dynamic_cast<engine::Text*>(item.graphic);
                const engine::RectF box = item.frame.Screen();
                if (text == nullptr || text->text.empty() || text->DrawnColor().a <= 0.0f ||
                    box.w <= 0.0f) {
                    continue;
                }
                const engine::TextLayout& layout = text->LastLayout();
                const float w = static_cast<float>(layout.Width());
                const float h = static_cast<float>(layout.Height());
                // Where the lines stand, by the text's alignment in its box.
                const int column = static_cast<int>(text->alignment) % 3;
                const int row = static_cast<int>(text->alignment) / 3;
                const float x = box.x + (box.w - w) * (column * 0.5f);
                const float y = box.y + (box.h - h) * (row * 0.5f);
                std::string fault;
                if (layout.SplitAWord()) {
                    fault = "a word broken";
                } else if (w > box.w + SLACK || h > box.h + SLACK) {
                    fault = "larger than its box " + std::to_string(box.w) + " x " +
                            std::to_string(box.h);
                } else if (!item.clip && (x < -SLACK || y < -SLACK || x + w > screenW + SLACK ||
                                          y + h > screenH + SLACK)) {
                    fault = "off the screen";
                } else if (const engine::GameObject* plate = ButtonOf(text->Object())) {
                    const auto rect = plate->GetComponent<engine::RectTransform>()->ScreenRect();
                    if (rect &&
                        (x < rect->x - SLACK || y < rect->y - SLACK ||
                         x + w > rect->x + rect->w + SLACK || y + h > rect->y + rect->h + SLACK)) {
                        fault = "out of its button " + plate->Name();
                    }
                }
                if (!fault.empty()) {
                    misfits.push_back(where + ": " + Path(text->Object()) + " \"" + text->text +
                                      "\" (" + std::to_string(layout.Width()) + " x " +
                                      std::to_string(layout.Height()) + " px at " +
                                      std::to_string(text->LastPixelSize()) + "): " + fault);
                }
            }
        }
        return misfits;
    }

    // The nearest control above the text, whose plate the label must stay on.
    static const engine::GameObject* ButtonOf(const engine::GameObject& object) {
        for (const engine::GameObject* o = &object; o != nullptr; o = o->Parent()) {
            if (o->GetComponent<engine::Selectable>() != nullptr &&
                o->GetComponent<engine::RectTransform>() != nullptr) {
                return o;
            }
        }
        return nullptr;
    }
    static std::string Path(const engine::GameObject& object) {
        std::string path = object.Name();
        for (const engine::GameObject* o = object.Parent(); o != nullptr; o = o->Parent()) {
            path = o->Name() + "/" + path;
        }
        return path;
    }

    // Every panel of the open scene, in the order of the scene.
    static std::vector<engine::GameObject*> Panels() {
        std::vector<engine::GameObject*> panels;
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        for (engine::GameObject* root : scene->RootObjects()) {
            for (RegisterMenuOnEnable* panel :
                 root->GetComponentsInChildren<RegisterMenuOnEnable>(true)) {
                panels.push_back(&panel->Object());
            }
        }
        return panels;
    }

    // Looks at what is on the screen now in each shape.
    void LookInEveryShape(const std::string& where) {
        for (const Shape& shape : SHAPES) {
            output->SetOutputSize(shape.size);
            harness->Step();
            for (const std::string& misfit : Misfits(where + " at " + shape.name)) {
                ADD_FAILURE() << misfit;
            }
        }
    }

    // Opens each panel of the open scene on its own (with its parents) and looks at it, then
    // the scene's own moments (`extra`: results shown by their events...).
    void LookAtThePanels(const std::string& scene) {
        for (engine::GameObject* panel : Panels()) {
            std::vector<engine::GameObject*> opened;
            for (engine::GameObject* o = panel; o != nullptr; o = o->Parent()) {
                if (!o->ActiveSelf()) {
                    o->SetActive(true);
                    opened.push_back(o);
                }
            }
            LookInEveryShape(scene + " " + Path(*panel));
            for (engine::GameObject* o : opened) {
                o->SetActive(false);
            }
        }
    }

    void Open(const std::string& scene) {
        ASSERT_TRUE(harness->LoadScene(scene)) << scene;
        harness->Step(3);
    }

    std::unique_ptr<engine::RenderHost> host;
    engine::HeadlessRenderer* output = nullptr;
};

TEST_F(LabelsFitTest, EveryTextOfEveryPanelFitsInEveryLanguageAndShape) {
    BootToMainMenu();
    GameProgression& progression = GameProgression::Instance();
    const Language languages[] = {Language::English, Language::French,
                                  Language::German,  Language::Italian,
                                  Language::Spanish, Language::ChineseSimplified};
    for (Language language : languages) {
        Loc::Instance().SetLanguage(language);
        const std::string tongue(LanguageName(language));
        SCOPED_TRACE(tongue);

        // The main menu's prompts, then its panels, with a saved profile so the campaign shows a
        // floor.
        progression.LoadProgression(1);
        progression.CurrentGameInfo().MaxLevelId = 2;
        progression.CurrentGameInfo().MaxRoomReached = 20;
        progression.SaveProgression();
        Open(Constants::SceneMainMenu);
        const char* prompts[][4] = {
            {"QuitQuestion", "NoButton", "YesButton", nullptr},
            {"RateMePopUpQuestion", "YesButton", "NoButton", "LaterButton"},
            {"TellAFriendPopUpQuestion", "YesButton", "NoButton", "LaterButton"},
            {"ResetCurrentProfileQuestion", "NoButton", "YesButton", nullptr},
            {"SkipAnimHelp", "Ok", nullptr, nullptr},
            {"SuperLevelUnlockMessage", "YesButton", nullptr, nullptr}};
        Loc& loc = Loc::Instance();
        for (const auto& prompt : prompts) {
            ModalPanelDetails details;
            details.question = loc.Get(prompt[0]);
            details.button1Details = {loc.Get(prompt[1]), [] {}};
            if (prompt[2] != nullptr) {
                details.button2Details = EventButtonDetails{loc.Get(prompt[2]), [] {}};
            }
            if (prompt[3] != nullptr) {
                details.button3Details = EventButtonDetails{loc.Get(prompt[3]), [] {}};
            }
            ASSERT_TRUE(GenericPromptPanel::Ask(details));
            LookInEveryShape(tongue + " prompt " + prompt[0]);
            GenericPromptPanel::GetInstance()->ClosePanel();
        }

        LookAtThePanels(tongue + " MainMenu");

        // A challenge: its pause and options panels, then its results.
        progression.CurrentGameInfo().ChallengeModeAllottedTime = 3;
        progression.StartChallengeModeProgression();
        Open(Constants::SceneGame);
        LookAtThePanels(tongue + " Game (challenge)");
        GameEventManager::Instance().DispatchChallengeModeTimerFinished();
        LookInEveryShape(tongue + " challenge results");

        // The end of the super level.
        progression.LoadProgression(1);
        progression.CurrentGameInfo().ForceLevel(Constants::SUPER_LEVEL_ID);
        Open(Constants::SceneGame);
        GameEventManager::Instance().DispatchLevelCompleted(Constants::SUPER_LEVEL_ID);
        LookInEveryShape(tongue + " super level results");

        // A boss fight's pause and options (the arrows' row shows there).
        progression.CurrentGameInfo().ForceLevel(1);
        Open(Constants::SceneBossFight);
        LookAtThePanels(tongue + " Boss");
        if (HasFailure()) {
            return; // one language's list is enough to read
        }
    }
}

} // namespace
} // namespace doorsworth
