# The menu screens.
target_sources(game_screens PRIVATE
  screens/MainMenu.cpp
  screens/MainMenuIntro.cpp
  screens/PauseMenu.cpp
  screens/ScreenComponents.cpp
)
