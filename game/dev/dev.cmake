# Developer shortcuts that stand in for the menus while they are missing.
target_sources(game_dev PRIVATE
  dev/DeveloperStart.cpp
)
