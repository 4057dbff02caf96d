# The menu framework: navigation, navigable widgets, prompt panels and the scene road.
target_sources(game_ui PRIVATE
  ui/AchievementsScreen.cpp
  ui/BringToFront.cpp
  ui/GenericPromptPanel.cpp
  ui/GotoScene.cpp
  ui/GotoURL.cpp
  ui/HorizontalSlider.cpp
  ui/InGameMessagePopup.cpp
  ui/LoadingScreen.cpp
  ui/Menus.cpp
  ui/MenusBridge.cpp
  ui/QuitKey.cpp
  ui/RegisterMenuOnEnable.cpp
  ui/ScreenFader.cpp
  ui/ScreenFaderProxyComponent.cpp
  ui/ScreenshotNotice.cpp
  ui/SingleButton.cpp
  ui/SplashScreen.cpp
  ui/ToggleButton.cpp
  ui/TransitionMap.cpp
  ui/TwoSidedButton.cpp
  ui/UIItem.cpp
  ui/UiComponents.cpp
  ui/VerticalScrollbar.cpp
)
