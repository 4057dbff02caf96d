# Progression, statistics and the start-up.
doorsworth_test(progression_test
  SOURCES
    model/GameProgressionTest.cpp
    model/GameStatsTest.cpp
    core/BootTest.cpp
  LIBS game_core game_test_support)

