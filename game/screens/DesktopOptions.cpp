#include "screens/DesktopOptions.h"

#include "core/Constants.h"
#include "core/GameServices.h"
#include "core/Prefs.h"
#include "input/InputMenu.h"
#include "services/AnalyticsManager.h"
#include "ui/Menus.h"

#include "engine/platform/GameWindow.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"

namespace doorsworth::DesktopOptions {

namespace {

// The window's listeners of the current services, removed when the services go.
struct Listeners {
    int focus = 0;
    int fullscreen = 0;
    int closing = 0;
    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;
    ~Listeners() { Remove(); }
    void Remove() {
        for (int* id : {&focus, &fullscreen, &closing}) {
            if (*id != 0) {
                engine::GameWindow::RemoveListener(*id);
                *id = 0;
            }
        }
    }
};

Listeners& Held() {
    return GameServices::Current().State().Get<Listeners>();
}

} // namespace

void Install() {
    Listeners& held = Held();
    held.Remove();
    Prefs& prefs = Prefs::Instance();
    if (prefs.HasKey(KEY_FULLSCREEN)) {
        engine::GameWindow::SetFullscreen(prefs.GetBool(KEY_FULLSCREEN, false));
    }
    if (prefs.HasKey(KEY_VSYNC)) {
        engine::GameWindow::SetVsync(prefs.GetBool(KEY_VSYNC, true));
    }
    held.focus = engine::GameWindow::AddFocusListener(&OnFocusChanged);
    // F11 and Alt+Enter change the window without asking the game; the save follows.
    held.fullscreen = engine::GameWindow::AddFullscreenListener(
        [](bool fullscreen) { Prefs::Instance().SetBool(KEY_FULLSCREEN, fullscreen); });
    // Closing the window quits as the quit button does: the pending moves are kept; the scenes'
    // own saves run as the app takes them down.
    held.closing = engine::GameWindow::AddClosingListener([] {
        engine::Log::Plain("Window: closed; saving and quitting");
        AnalyticsManager::Instance().SaveMoves();
    });
}

bool Fullscreen() {
    if (engine::GameWindow::Exists()) {
        return engine::GameWindow::IsFullscreen();
    }
    return Prefs::Instance().GetBool(KEY_FULLSCREEN, false);
}

bool SetFullscreen(bool fullscreen) {
    if (!engine::GameWindow::Exists()) {
        Prefs::Instance().SetBool(KEY_FULLSCREEN, fullscreen);
        return true;
    }
    // The window's listener stores what the window did.
    return engine::GameWindow::SetFullscreen(fullscreen);
}

bool Vsync() {
    if (engine::GameWindow::Exists()) {
        return engine::GameWindow::HasVsync();
    }
    return Prefs::Instance().GetBool(KEY_VSYNC, true);
}

bool SetVsync(bool vsync) {
    Prefs::Instance().SetBool(KEY_VSYNC, vsync);
    return !engine::GameWindow::Exists() || engine::GameWindow::SetVsync(vsync);
}

bool PauseOnFocusLoss() {
    return Prefs::Instance().GetBool(KEY_PAUSE_ON_FOCUS_LOSS, true);
}

void SetPauseOnFocusLoss(bool pause) {
    Prefs::Instance().SetBool(KEY_PAUSE_ON_FOCUS_LOSS, pause);
}

void OnFocusChanged(bool focused) {
    if (focused || !PauseOnFocusLoss()) {
        return;
    }
    const std::string scene = engine::SceneManager::ActiveSceneName();
    if (scene != Constants::SceneGame && scene != Constants::SceneBossFight) {
        return;
    }
    // A panel already open (the pause itself, the results, a prompt) holds the game already.
    if (Menus::Instance().CurrentMenu() != nullptr) {
        return;
    }
    engine::Log::Plain("Window: focus lost; pausing");
    InputMenu::OpenDefaultMenu();
}

} // namespace doorsworth::DesktopOptions
