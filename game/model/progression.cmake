# Progression through profiles and modes, and the lifetime statistics.
target_sources(game_model PRIVATE
  model/GameProgression.cpp
  model/GameRecords.cpp
  model/GameStats.cpp
)
