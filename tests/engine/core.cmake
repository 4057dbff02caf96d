# The engine core: objects, scenes, routines, resources, data files, platform, time, harness.
doorsworth_test(engine-core-tests
  SOURCES
    core/TestComponents.cpp
    core/ComponentTest.cpp
    core/EngineContextTest.cpp
    core/GameObjectTest.cpp
    data/ComponentRegistryTest.cpp
    harness/HarnessTest.cpp
    data/DataReaderTest.cpp
    platform/PlatformTest.cpp
    resources/ResourcesTest.cpp
    routine/RoutineTest.cpp
    scene/SceneManagerTest.cpp
    scene/TemplateTest.cpp
    time/TimeTest.cpp
  LIBS engine_core)
target_include_directories(engine-core-tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})

# The data checker names the file, the line and the field of each mistake and fails.
if(TARGET doorsworth-check)
  add_test(NAME doorsworth-check.names-mistakes
    COMMAND doorsworth-check ${CMAKE_CURRENT_SOURCE_DIR}/data/core/checker)
  set_tests_properties(doorsworth-check.names-mistakes PROPERTIES WILL_FAIL TRUE)
  add_test(NAME doorsworth-check.names-mistakes-output
    COMMAND doorsworth-check ${CMAKE_CURRENT_SOURCE_DIR}/data/core/checker)
  set_tests_properties(doorsworth-check.names-mistakes-output PROPERTIES PASS_REGULAR_EXPRESSION
    "Scenes/Bad.yaml:5: field 'type': unknown component type 'Nope'.*Scenes/Bad.yaml:9: field 'Animator.controler': unknown field.*Scenes/Bad.yaml:13: field 'Animator.controller': missing asset 'Anim/Missing'")
  add_test(NAME doorsworth-check.game-assets COMMAND doorsworth-check ${PROJECT_SOURCE_DIR}/assets)
  # Reads every shipped file: started early (the note on COST in tests/CMakeLists.txt).
  set_tests_properties(doorsworth-check.game-assets PROPERTIES COST 10)
endif()

# The app under SDL's dummy drivers: a frame budget ends it with status 0 and a screenshot.
if(TARGET doorsworth)
  add_test(NAME app.runs-frames-and-saves-the-last
    COMMAND sh -c "rm -f \"$1\" && \"$0\" && test -s \"$1\""
      $<TARGET_FILE:doorsworth> ${CMAKE_CURRENT_BINARY_DIR}/app-last-frame.png)
  set_tests_properties(app.runs-frames-and-saves-the-last PROPERTIES ENVIRONMENT
    "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;DOORSWORTH_FRAMES=3;DOORSWORTH_SCREENSHOT=${CMAKE_CURRENT_BINARY_DIR}/app-last-frame.png;XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/app-data")
endif()
