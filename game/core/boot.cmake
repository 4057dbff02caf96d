# The one-time start-up.
target_sources(game_core PRIVATE
  core/Boot.cpp
)
