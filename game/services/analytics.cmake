# The analytics reports of the game's events.
target_sources(game PRIVATE
  services/AnalyticsManager.cpp
)
