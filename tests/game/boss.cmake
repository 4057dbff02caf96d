# The boss fights and the tutorials, on the shipped scenes through the headless harness.
doorsworth_test(boss_test
  SOURCES
    boss/BossRulesTest.cpp
    boss/BossDataTest.cpp
    boss/BossSceneTest.cpp
  LIBS game game_test_support)
