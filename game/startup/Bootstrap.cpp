#include "startup/Bootstrap.h"

#include "audio/AudioManager.h"
#include "input/InputMenu.h"
#include "input/InputMenuAppleTV.h"
#include "input/KeepFocus.h"
#include "loc/FolderTextSource.h"
#include "loc/Loc.h"
#include "screens/DesktopOptions.h"
#include "services/AnalyticsManager.h"
#include "services/GameCenter.h"
#include "services/NotificationManager.h"
#include "services/Vibrations.h"
#include "startup/Boot.h"
#include "ui/FocusFrame.h"
#include "ui/GenericPromptPanel.h"
#include "ui/Menus.h"
#include "ui/ModalPanelDetails.h"
#include "ui/QuitKey.h"
#include "ui/ScreenshotNotice.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

#include <memory>
#include <utility>

namespace doorsworth {

namespace {

void ApplyForcedLanguage(const std::string& language) {
    Loc::Instance().ApplyForcedLanguage(language);
}

// Clears the game's scheduled local notifications and schedules "NotPlayedFor3Days",
// "NotPlayedFor7Days" and "NotPlayedFor30Days" at now plus 3, 7 and 30 days.
void RescheduleReminders() {
    NotificationManager::Instance().RescheduleReminders();
}

// Creates the persistent audio object and starts its routine that applies the stored volumes
// one frame later.
void StartAudio() {
    AudioManager::Instance().Init();
}

// Creates the analytics service, which hears OnLaunchGame at the end of the start-up.
void StartAnalytics() {
    AnalyticsManager::Touch();
}

// Creates the "InputMenu" object with InputMenuAppleTV on tvOS or InputMenu elsewhere (plus
// KeepFocus, switched on, on desktop; QuitKey and the screenshot notice on the desktop
// program), then the menu navigator; wires what ending the game keeps and the prompt for a
// failed sign-in.
void StartMenus() {
    // Made straight in the kept scene: the first scene is replaced before any Start runs.
    engine::GameObject& input =
        engine::GameObject::Create("InputMenu", engine::SceneManager::KeptScene());
    const engine::PlatformId platform = engine::Platform::Current();
    if (platform == engine::PlatformId::TvOS) {
        input.AddComponent<InputMenuAppleTV>();
    } else {
        input.AddComponent<InputMenu>();
    }
    if (platform != engine::PlatformId::Android && platform != engine::PlatformId::IPhone) {
        KeepFocus::SetActive(true);
        input.AddComponent<KeepFocus>();
        // Where the focus is kept, it is shown.
        FocusFrame::Create();
    }
    // The desktop program's own keys: Ctrl+Q quits, F12's screenshot is told on screen.
    if (platform == engine::PlatformId::Standalone) {
        input.AddComponent<QuitKey>();
        ScreenshotNotice::Create();
    }
    Menus::Touch();
    DesktopOptions::Install();
    // Ending the game by closing its window keeps what the quit button keeps.
    engine::Engine::AddShutdownListener([] { Menus::SaveBeforeQuit(); });
    // A failed sign-in is told in the game's question panel, with one button that closes it.
    GameCenter::SetFailedLoginPresenter([](const std::string& question, const std::string& button) {
        ModalPanelDetails details;
        details.question = question;
        details.button1Details = EventButtonDetails{button, {}};
        GenericPromptPanel::Ask(details);
    });
}

// Creates the vibration service (phones vibrate, desktop pads rumble).
void StartVibrations() {
    Vibrations::Touch();
}

} // namespace

void Bootstrap::InstallBootServices() {
    // The texts are read where the engine reads every other resource.
    if (!engine::Resources::Root().empty()) {
        Loc::UseTextSource(std::make_shared<FolderTextSource>(engine::Resources::Root()));
    }
    Boot::Services services;
    services.SetLanguage = ApplyForcedLanguage;
    services.RescheduleReminders = RescheduleReminders;
    services.StartAudio = StartAudio;
    services.StartAnalytics = StartAnalytics;
    services.StartMenus = StartMenus;
    services.StartVibrations = StartVibrations;
    Boot::SetServices(std::move(services));
}

void Bootstrap::Awake() {
    if (Boot::Instance() == nullptr) {
        InstallBootServices();
        Boot::Touch();
    }
    engine::GameObject::Destroy(Object());
}

} // namespace doorsworth
