# The menu screens.
target_sources(game_screens PRIVATE
  screens/CampaignMenu.cpp
  screens/ChallengeMenu.cpp
  screens/ChallengeResultsMenu.cpp
  screens/MainMenu.cpp
  screens/MainMenuIntro.cpp
  screens/ModeSelectionMenu.cpp
  screens/OpenPanel.cpp
  screens/OptionsMenu.cpp
  screens/PauseMenu.cpp
  screens/ResultsPanel.cpp
  screens/ScreenComponents.cpp
  screens/SuperResultsMenu.cpp
)
