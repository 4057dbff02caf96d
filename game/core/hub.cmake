# The event hub, shuffled bags, the generators, constants and shared types.
target_sources(game_core PRIVATE
  core/GameEventManager.cpp
  core/SeededRandom.cpp
  core/UnseededRandom.cpp
)
