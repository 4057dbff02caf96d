# Achievements, leaderboards and sign-in over the social service.
target_sources(game_services PRIVATE
  services/AchievementId.cpp
  services/AchievementsManager.cpp
  services/AchievementsUnlockBridge.cpp
  services/AchievementComponents.cpp
  services/GameCenter.cpp
)
