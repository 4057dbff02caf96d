#pragma once

#include "ui/ClosableMenu.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

// On the pause panel ("PauseMenu") of the room and boss scenes. Opening the panel stops the
// game (OnPauseMenuOpened) and hides the scene's pause button; Close, which the navigator calls
// when the back key or the resume button backs out of the panel, shows the button again and
// resumes (OnPauseMenuClosed). A pause opened over another menu (the tutorial boss's
// explanations) is not closed by the navigator but hidden as it steps back: that resumes too,
// once. The restart button is only for challenges.
class PauseMenu : public engine::Component, public ClosableMenu {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<PauseMenu> type);

    static constexpr const char* PAUSE_BUTTON_NAME = "PauseButton";

    void OnEnable() override;
    void OnDisable() override;
    void Close() override;
    void BackToMainMenu();
    // A new challenge of the same length (the restart button, shown only in challenges).
    void RestartChallenge();

    engine::Weak<engine::GameObject> pauseButton;
    engine::Weak<engine::GameObject> restartButton;

private:
    bool open_ = false;
};

} // namespace doorsworth
