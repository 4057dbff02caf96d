# Progression and statistics.
doorsworth_test(progression_test
  SOURCES
    model/GameProgressionTest.cpp
    model/GameStatsTest.cpp
    model/StoredRangeTest.cpp
  LIBS game_model game_test_support)

# The start-up, and the first scene's Bootstrap through the engine's headless harness.
doorsworth_test(bootstrap_test
  SOURCES
    core/BootTest.cpp
    core/BootstrapTest.cpp
  LIBS game game_test_support)
