# Progression through profiles and modes, and the lifetime statistics.
target_sources(game_core PRIVATE
  model/GameProgression.cpp
  model/GameStats.cpp
)
