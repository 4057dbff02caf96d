# The menu screens.
target_sources(game_screens PRIVATE
  screens/ChallengeResultsMenu.cpp
  screens/MainMenu.cpp
  screens/MainMenuIntro.cpp
  screens/PauseMenu.cpp
  screens/ResultsPanel.cpp
  screens/ScreenComponents.cpp
  screens/SuperResultsMenu.cpp
)
