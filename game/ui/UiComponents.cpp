#include "ui/UiComponents.h"

#include "input/InputMenu.h"
#include "input/InputMenuAppleTV.h"
#include "input/KeepFocus.h"
#include "screens/MainMenu.h"
#include "screens/PauseMenu.h"
#include "ui/BringToFront.h"
#include "ui/GenericPromptPanel.h"
#include "ui/GotoScene.h"
#include "ui/GotoURL.h"
#include "ui/HorizontalSlider.h"
#include "ui/InGameMessagePopup.h"
#include "ui/LoadingScreen.h"
#include "ui/MenusBridge.h"
#include "ui/RegisterMenuOnEnable.h"
#include "ui/ScreenFader.h"
#include "ui/ScreenFaderProxyComponent.h"
#include "ui/SingleButton.h"
#include "ui/SplashScreen.h"
#include "ui/ToggleButton.h"
#include "ui/TransitionMap.h"
#include "ui/TwoSidedButton.h"
#include "ui/VerticalScrollbar.h"

#include "engine/audio/AudioResources.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/resources/Resources.h"

#include <string>

namespace doorsworth {

namespace {

using engine::ComponentRegistry;

void RegisterNavigation() {
    ComponentRegistry::Register<RegisterMenuOnEnable>("RegisterMenuOnEnable");
    ComponentRegistry::Register<MenusBridge>("MenusBridge")
        .Operation("Back", &MenusBridge::Back)
        .Operation("DisplaySuperLevelPopup", &MenusBridge::DisplaySuperLevelPopup)
        .Operation("ShowAchievements", &MenusBridge::ShowAchievements);
    // The widgets find their controls themselves.
    ComponentRegistry::Register<SingleButton>("SingleButton");
    ComponentRegistry::Register<ToggleButton>("ToggleButton");
    ComponentRegistry::Register<TwoSidedButton>("TwoSidedButton")
        .Operation("SelectLeftSubButton", &TwoSidedButton::SelectLeftSubButton)
        .Operation("SelectRightSubButton", &TwoSidedButton::SelectRightSubButton);
    ComponentRegistry::Register<HorizontalSlider>("HorizontalSlider");
    ComponentRegistry::Register<VerticalScrollbar>("VerticalScrollbar");
}

void RegisterPrompts() {
    using P = GenericPromptPanel;
    ComponentRegistry::Register<P>("GenericPromptPanel")
        .Field("question", &P::question)
        .Field("iconImage", &P::iconImage)
        .Field("button1", &P::button1)
        .Field("button2", &P::button2)
        .Field("button3", &P::button3)
        .Field("button1Text", &P::button1Text)
        .Field("button2Text", &P::button2Text)
        .Field("button3Text", &P::button3Text)
        .Operation("ClosePanel", &P::ClosePanel)
        .Operation("PlaySound", &P::PlaySound);
    ComponentRegistry::Register<InGameMessagePopup>("InGameMessagePopup")
        .Field("text", &InGameMessagePopup::text)
        .Field("panel", &InGameMessagePopup::panel)
        .Operation("ClosePanel", &InGameMessagePopup::ClosePanel);
}

void RegisterSceneRoad() {
    using L = LoadingScreen;
    ComponentRegistry::Register<L>("LoadingScreen")
        .Field("useProgress", &L::useProgress)
        .Field("progressIndicator20", &L::progressIndicator20)
        .Field("progressIndicator40", &L::progressIndicator40)
        .Field("progressIndicator60", &L::progressIndicator60)
        .Field("progressIndicator80", &L::progressIndicator80)
        .Field("progressIndicator100", &L::progressIndicator100)
        .Field("loadingScreenPanel", &L::loadingScreenPanel)
        .Field("transitionSceneName", &L::transitionSceneName)
        .Field("minLoadingScreenDuration", &L::minLoadingScreenDuration);
    ComponentRegistry::Register<TransitionMap>("TransitionMap")
        .Field("animator", &TransitionMap::animator);
    using F = ScreenFader;
    ComponentRegistry::Register<F>("ScreenFader")
        .Field("image", &F::image)
        .Field("duration", &F::duration)
        .Field("fullFilterDuration", &F::fullFilterDuration)
        .Field("startColor", &F::startColor)
        .Field("endColor", &F::endColor)
        .Operation("StartFade", &F::StartFade);
    ComponentRegistry::Register<ScreenFaderProxyComponent>("ScreenFaderProxyComponent")
        .Operation("StartFade", &ScreenFaderProxyComponent::StartFade);
    using S = SplashScreen;
    ComponentRegistry::Register<S>("SplashScreen")
        .Field("nextSceneName", &S::nextSceneName)
        .Asset(
            "clip", "AudioClip",
            [](S& s, const std::string& path) {
                s.clip = engine::AudioResources::Clip(path);
            },
            [](const S& s) { return s.clip ? s.clip->Name() : std::string(); })
        .Operation("Go", &S::Go)
        .Operation("PlaySound", &S::PlaySound);
    ComponentRegistry::Register<GotoScene>("GotoScene").Operation("Go", &GotoScene::Go);
    ComponentRegistry::Register<GotoURL>("GotoURL")
        .Field("url", &GotoURL::url)
        .Operation("Go", &GotoURL::Go);
    ComponentRegistry::Register<BringToFront>("BringToFront");
}

void RegisterMenuInput() {
    ComponentRegistry::Register<InputMenu>("InputMenu");
    ComponentRegistry::Register<InputMenuAppleTV>("InputMenuAppleTV");
    ComponentRegistry::Register<KeepFocus>("KeepFocus");
}

void RegisterScreens() {
    ComponentRegistry::Register<PauseMenu>("PauseMenu")
        .Field("pauseButton", &PauseMenu::pauseButton)
        .Field("restartButton", &PauseMenu::restartButton)
        .Operation("Close", &PauseMenu::Close)
        .Operation("BackToMainMenu", &PauseMenu::BackToMainMenu);
    ComponentRegistry::Register<MainMenu>("MainMenu")
        .Field("modeSelectionMenu", &MainMenu::modeSelectionMenu)
        .Field("animator", &MainMenu::animator)
        .Operation("OnClickPlay", &MainMenu::OnClickPlay)
        .Operation("OnIntroAnimationEnded", &MainMenu::OnIntroAnimationEnded);
}

} // namespace

void RegisterUiComponents() {
    RegisterNavigation();
    RegisterPrompts();
    RegisterSceneRoad();
    RegisterMenuInput();
    RegisterScreens();
}

} // namespace doorsworth
