# The one-time start-up (game_core), and the first scene's component that runs it with the
# registration of the game's component types (game).
target_sources(game_core PRIVATE
  core/Boot.cpp
)
target_sources(game PRIVATE
  core/Bootstrap.cpp
  GameComponents.cpp
)
