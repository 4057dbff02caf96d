# The one-time start-up, the first scene's component that runs it, and the registration of the
# game's component types.
target_sources(game_startup PRIVATE
  startup/Boot.cpp
  startup/Bootstrap.cpp
  startup/GameComponents.cpp
)
