# The menu framework, the menu input and the scene road, on the shipped scenes.
doorsworth_test(ui_test
  SOURCES
    ui/SceneRoadTest.cpp
  LIBS game game_test_support)
