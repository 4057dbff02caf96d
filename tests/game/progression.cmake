# Progression, statistics and the start-up.
doorsworth_test(progression_test
  SOURCES
    model/GameProgressionTest.cpp
    model/GameStatsTest.cpp
    core/BootTest.cpp
  LIBS game_core game_test_support)


# The first scene's Bootstrap through the engine's headless harness.
doorsworth_test(bootstrap_test
  SOURCES
    core/BootstrapTest.cpp
  LIBS game game_test_support)
