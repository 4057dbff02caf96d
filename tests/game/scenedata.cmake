# The room scene as the game ships it, loaded from the assets; the developer start option.
doorsworth_test(scenedata_test
  SOURCES
    scenedata/GameSceneTest.cpp
    scenedata/DeveloperStartTest.cpp
  LIBS game game_test_support)
