# The analytics reports of the game's events.
target_sources(game_services PRIVATE
  services/AnalyticsManager.cpp
)
