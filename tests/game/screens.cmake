# The menu screens on the shipped scenes: the results panels of the room scene.
doorsworth_test(screens_test
  SOURCES
    screens/MainMenuPanelsTest.cpp
    screens/ResultsTest.cpp
  LIBS game game_test_support)
