# The room scene's components and the gameplay input, through the headless harness.
doorsworth_test(scene_test
  SOURCES
    scene/AmbientTest.cpp
    scene/CameraSizeTest.cpp
    scene/GameControllerTest.cpp
    scene/HudTest.cpp
    scene/RoomViewTest.cpp
    scene/SceneDataTest.cpp
    scene/WideScreenTest.cpp
  LIBS game game_test_support)

doorsworth_test(gameplay_input_test
  SOURCES
    input/GameplayInputTest.cpp
  LIBS game game_test_support)
