/*
 * Ties the menu and menu-input component classes to the text names by which scene data asks for
 * them, as in the "type" entry of a component. It has to run before a scene that uses these names
 * is loaded, since the loader goes from name to class. The full headers are needed because the
 * registration is a template instantiated on each class.
 */
#include "ui/UiComponents.h"

#include "input/InputMenu.h"
#include "input/InputMenuAppleTV.h"
#include "input/KeepFocus.h"
#include "ui/BackOpensDefaultMenu.h"
#include "ui/BringToFront.h"
#include "ui/FocusFrame.h"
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
#include "ui/ScreenshotNotice.h"
#include "ui/SingleButton.h"
#include "ui/SplashScreen.h"
#include "ui/ToggleButton.h"
#include "ui/TransitionMap.h"
#include "ui/TwoSidedButton.h"
#include "ui/VerticalScrollbar.h"
#include "ui/WheelScroll.h"

#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

// One line per type; each type describes its fields and operations beside its own code.
void RegisterUiComponents() {
    using engine::ComponentRegistry;
    // The string is the key that scene files use, so a class can be renamed without touching them,
    // while a changed string must be changed in the scenes as well.
    ComponentRegistry::Register<RegisterMenuOnEnable>("RegisterMenuOnEnable");
    ComponentRegistry::Register<MenusBridge>("MenusBridge");
    // The widgets find their controls themselves.
    ComponentRegistry::Register<SingleButton>("SingleButton");
    ComponentRegistry::Register<ToggleButton>("ToggleButton");
    ComponentRegistry::Register<TwoSidedButton>("TwoSidedButton");
    ComponentRegistry::Register<HorizontalSlider>("HorizontalSlider");
    // Init, run from Awake, takes the Scrollbar from the widget's own object; without one there,
    // up and down return early and do nothing.
    ComponentRegistry::Register<VerticalScrollbar>("VerticalScrollbar");
    // Works only through a TwoSidedButton on the same object, so a scene has to place the two
    // together.
    ComponentRegistry::Register<WheelScroll>("WheelScroll");
    ComponentRegistry::Register<GenericPromptPanel>("GenericPromptPanel");
    ComponentRegistry::Register<InGameMessagePopup>("InGameMessagePopup");
    ComponentRegistry::Register<LoadingScreen>("LoadingScreen");
    ComponentRegistry::Register<TransitionMap>("TransitionMap");
    ComponentRegistry::Register<ScreenFader>("ScreenFader");
    ComponentRegistry::Register<ScreenFaderProxyComponent>("ScreenFaderProxyComponent");
    ComponentRegistry::Register<SplashScreen>("SplashScreen");
    ComponentRegistry::Register<GotoScene>("GotoScene");
    ComponentRegistry::Register<GotoURL>("GotoURL");
    ComponentRegistry::Register<BackOpensDefaultMenu>("BackOpensDefaultMenu");
    ComponentRegistry::Register<BringToFront>("BringToFront");
    ComponentRegistry::Register<ScreenshotNotice>("ScreenshotNotice");
    ComponentRegistry::Register<FocusFrame>("FocusFrame");
    // The menu input, made by the start-up; listed so the tools know the types.
    ComponentRegistry::Register<InputMenu>("InputMenu");
    ComponentRegistry::Register<InputMenuAppleTV>("InputMenuAppleTV");
    ComponentRegistry::Register<KeepFocus>("KeepFocus");
}

} // namespace doorsworth
