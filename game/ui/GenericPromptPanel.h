#pragma once

#include "ui/ModalPanelDetails.h"

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace doorsworth {

// The one modal panel that asks the game's questions (quit, super level, rate, tell a friend,
// the skip hint, profile reset, sign-in). Made on demand from the template
// "Menu/PromptModalPanel" under the first canvas of the open scenes that is not a loading
// screen's (tag "Transition"), so it goes with that scene and the next request makes a new
// one. The template registers the panel as a menu: showing it pushes the panel that was
// current, answering steps back to it.
//
// A press runs the caller's action, closes the panel and plays a menu click, in that order.
// Showing a prompt while one is shown replaces its contents; there are never two.
class GenericPromptPanel : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<GenericPromptPanel> type);

    static constexpr const char* TEMPLATE_PATH = "Menu/PromptModalPanel";
    static constexpr const char* TRANSITION_TAG = "Transition";
    // Canvas units between the centres of two buttons of the row.
    static constexpr float BUTTON_SPACING = 300.0f;

    // The live panel, made if needed; null (logged) without a canvas to put it on or without
    // its template.
    static GenericPromptPanel* GetInstance();
    static engine::GameObject* FindPermanentCanvas();
    // GetInstance()->Show(details), logged when there is no panel.
    static bool Ask(const ModalPanelDetails& details);

    void Show(const ModalPanelDetails& details);
    void ClosePanel();
    void PlaySound();

    void OnDestroy() override;

    // Wired in the template.
    engine::Weak<engine::Text> question;
    engine::Weak<engine::Image> iconImage;
    engine::Weak<engine::Button> button1;
    engine::Weak<engine::Button> button2;
    engine::Weak<engine::Button> button3;
    engine::Weak<engine::Text> button1Text;
    engine::Weak<engine::Text> button2Text;
    engine::Weak<engine::Text> button3Text;

private:
    // The buttons shown, in one row centred along the panel's lower edge.
    void ArrangeButtons();
    void SetUpButton(engine::Button* button, engine::Text* caption,
                     const EventButtonDetails* details);
};

} // namespace doorsworth
