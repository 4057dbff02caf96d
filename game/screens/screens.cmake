# The menu screens.
target_sources(game_screens PRIVATE
  screens/MainMenu.cpp
  screens/PauseMenu.cpp
  screens/ScreenComponents.cpp
)
