# The menu screens.
target_sources(game_screens PRIVATE
  screens/AchievementsMenu.cpp
  screens/AchievementsScreenLink.cpp
  screens/CampaignMenu.cpp
  screens/ChallengeMenu.cpp
  screens/ChallengeResultsMenu.cpp
  screens/DesktopOptions.cpp
  screens/HelpMenu.cpp
  screens/MainMenu.cpp
  screens/MainMenuIntro.cpp
  screens/MainMenuPrompts.cpp
  screens/ModeSelectionMenu.cpp
  screens/OpenPanel.cpp
  screens/OptionsMenu.cpp
  screens/PauseMenu.cpp
  screens/RecordsMenu.cpp
  screens/SavingNotice.cpp
  screens/ResultsPanel.cpp
  screens/ScreenComponents.cpp
  screens/StatsMenu.cpp
  screens/StatsText.cpp
  screens/SuperResultsMenu.cpp
)
