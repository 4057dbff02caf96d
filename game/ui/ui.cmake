# The menu framework and the scene road (game/ui), the menu input (game/input) and the menu
# screens (game/screens).
target_sources(game PRIVATE
  input/InputMenu.cpp
  input/InputMenuAppleTV.cpp
  input/KeepFocus.cpp
  input/MenuNavigator.cpp
  screens/MainMenu.cpp
  screens/PauseMenu.cpp
  ui/BringToFront.cpp
  ui/GenericPromptPanel.cpp
  ui/GotoScene.cpp
  ui/GotoURL.cpp
  ui/HorizontalSlider.cpp
  ui/InGameMessagePopup.cpp
  ui/LoadingScreen.cpp
  ui/Menus.cpp
  ui/MenusBridge.cpp
  ui/RegisterMenuOnEnable.cpp
  ui/ScreenFader.cpp
  ui/ScreenFaderProxyComponent.cpp
  ui/SingleButton.cpp
  ui/SplashScreen.cpp
  ui/ToggleButton.cpp
  ui/TransitionMap.cpp
  ui/TwoSidedButton.cpp
  ui/UIItem.cpp
  ui/UiComponents.cpp
  ui/VerticalScrollbar.cpp
)
