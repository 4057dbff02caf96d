# The event hub, shuffled bags, generators, constants and shared types.
target_sources(game_core PRIVATE
  core/GameEventManager.cpp
)
