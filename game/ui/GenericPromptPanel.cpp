/*
 * Builds a prompt from a template and refills it for each question. Ask goes through GetInstance,
 * which reuses the live panel or makes one on a canvas, then Show, which fills the texts, wires
 * and spaces the buttons and refreshes the menu's list. The live panel is held weakly in the
 * current game services' state and is looked up again for each request. A press ends by hiding the
 * panel and stepping Menus back.
 */
#include "ui/GenericPromptPanel.h"

#include "audio/AudioManager.h"
#include "audio/AudioMenus.h"
#include "core/GameServices.h"
#include "ui/Menus.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace doorsworth {

void GenericPromptPanel::Describe(engine::TypeBuilder<GenericPromptPanel> type) {
    using P = GenericPromptPanel;
    type.Field("question", &P::question)
        .Field("iconImage", &P::iconImage)
        .Field("button1", &P::button1)
        .Field("button2", &P::button2)
        .Field("button3", &P::button3)
        .Field("button1Text", &P::button1Text)
        .Field("button2Text", &P::button2Text)
        .Field("button3Text", &P::button3Text)
        .Operation("ClosePanel", &P::ClosePanel)
        .Operation("PlaySound", &P::PlaySound);
}

namespace {
// Weak, so the slot doesn't keep a panel alive; the local struct gives the state a type of its own
// to look up by.
engine::Weak<GenericPromptPanel>& Live() {
    struct Held {
        engine::Weak<GenericPromptPanel> instance;
    };
    return GameServices::Current().State().Get<Held>().instance;
}
} // namespace

GenericPromptPanel* GenericPromptPanel::GetInstance() {
    // A panel already being destroyed can still be found here but is about to go, so a new one is
    // made instead.
    if (GenericPromptPanel* panel = Live().Get(); panel != nullptr && !panel->IsDestroying()) {
        return panel;
    }
    engine::GameObject* canvas = FindPermanentCanvas();
    if (canvas == nullptr) {
        engine::Log::Warning("GenericPromptPanel: no canvas outside the loading screens to "
                             "show a prompt on");
        return nullptr;
    }
    auto stored = engine::Template::Load(TEMPLATE_PATH);
    if (!stored) {
        return nullptr;
    }
    engine::GameObject& object = stored->Instantiate(canvas);
    auto* panel = object.GetComponent<GenericPromptPanel>();
    if (panel == nullptr) {
        engine::Log::Error(std::string("GenericPromptPanel: the template ") + TEMPLATE_PATH +
                           " carries no GenericPromptPanel");
        // Removed again, or an unusable panel would stay on the canvas.
        engine::GameObject::Destroy(object);
        return nullptr;
    }
    // Anchors at opposite corners with zero offsets stretch the panel over its whole canvas,
    // whatever size the template stored.
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
    object.GetTransform().SetLocalScale({1.0f, 1.0f});
    Live() = panel;
    return panel;
}

engine::GameObject* GenericPromptPanel::FindPermanentCanvas() {
    for (engine::Canvas* canvas : engine::Canvas::All()) {
        engine::GameObject& object = canvas->Object();
        // Canvases kept across scenes (the screenshot notice) are not the scene's: a prompt
        // must go with the scene it was asked in.
        if (!object.IsDestroying() && object.ActiveInHierarchy() &&
            !object.CompareTag(TRANSITION_TAG) &&
            &object.OwnerScene() != &engine::SceneManager::KeptScene()) {
            return &object;
        }
    }
    return nullptr;
}

bool GenericPromptPanel::Ask(const ModalPanelDetails& details) {
    GenericPromptPanel* panel = GetInstance();
    if (panel == nullptr) {
        engine::Log::Warning("GenericPromptPanel: the question '" + details.question +
                             "' is not asked");
        return false;
    }
    panel->Show(details);
    return true;
}

void GenericPromptPanel::Show(const ModalPanelDetails& details) {
    Object().SetActive(true);
    if (question) {
        question->text = details.question;
    }
    if (iconImage) {
        iconImage->sprite = details.iconImage;
        // A question without an icon hides the image, so an earlier prompt's picture doesn't
        // linger.
        iconImage->Object().SetActive(details.iconImage != nullptr);
    }
    SetUpButton(button1.Get(), button1Text.Get(), &details.button1Details);
    // Null marks a button this question doesn't use; the pointers refer into `details` and serve
    // only during the call.
    SetUpButton(button2.Get(), button2Text.Get(),
                details.button2Details ? &*details.button2Details : nullptr);
    SetUpButton(button3.Get(), button3Text.Get(),
                details.button3Details ? &*details.button3Details : nullptr);
    ArrangeButtons();
    // The buttons shown may differ from what the panel listed when it became active (or from
    // the prompt it replaces): list them again.
    Menus& menus = Menus::Instance();
    if (menus.CurrentMenu() == &Object()) {
        menus.UpdateSelectableButtonsList();
    }
}

void GenericPromptPanel::ArrangeButtons() {
    std::vector<engine::RectTransform*> shown;
    for (engine::Button* button : {button1.Get(), button2.Get(), button3.Get()}) {
        // ActiveSelf reads the button's own switch, which SetUpButton sets, so the row is arranged
        // after all three are set up.
        if (button != nullptr && button->Object().ActiveSelf()) {
            if (auto* rect = button->Object().GetComponent<engine::RectTransform>()) {
                shown.push_back(rect);
            }
        }
    }
    // Offsets count from the middle index: three buttons give middle 1 and x = -300, 0, 300; two
    // give 0.5 and x = -150, 150; a single one sits at 0. With none shown the loop doesn't run.
    const float middle = (static_cast<float>(shown.size()) - 1.0f) / 2.0f;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const float x = (static_cast<float>(i) - middle) * BUTTON_SPACING;
        shown[i]->SetAnchoredPosition({x, shown[i]->anchoredPosition().y});
    }
}

void GenericPromptPanel::SetUpButton(engine::Button* button, engine::Text* caption,
                                     const EventButtonDetails* details) {
    if (button == nullptr) {
        return;
    }
    if (details == nullptr) {
        button->Object().SetActive(false);
        return;
    }
    // The panel is reused, so the last question's listeners must go or its action would run again
    // on this press.
    button->onClick.RemoveAllListeners();
    if (details->action) {
        button->onClick.AddListener(details->action);
    }
    // The caller's action runs first and may destroy the panel, so the later listeners look it up
    // again instead of capturing `this`.
    engine::Weak<GenericPromptPanel> self(this);
    button->onClick.AddListener([self] {
        if (GenericPromptPanel* panel = self.Get()) {
            panel->ClosePanel();
        }
    });
    button->onClick.AddListener([self] {
        if (GenericPromptPanel* panel = self.Get()) {
            panel->PlaySound();
        }
    });
    if (caption != nullptr) {
        caption->text = details->buttonTitle;
    }
    button->Object().SetActive(true);
}

void GenericPromptPanel::ClosePanel() {
    Object().SetActive(false);
    Menus::Instance().Back();
}

void GenericPromptPanel::PlaySound() {
    // Without audio menus or click sounds the press is simply silent.
    if (AudioMenus* menus = AudioManager::Instance().Menus()) {
        if (RandomSound* clicks = menus->MenuClicks()) {
            clicks->PlayNextRandomSound();
        }
    }
}

void GenericPromptPanel::OnDestroy() {
    // GetInstance may have stored a replacement while this panel was being destroyed; that entry
    // must stay.
    if (Live().Get() == this) {
        Live().Reset();
    }
}

} // namespace doorsworth
