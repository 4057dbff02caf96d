# The engine core: objects, scenes, routines, resources, data files, platform, time, harness.
doorsworth_test(engine-core-tests
  SOURCES
    core/TestComponents.cpp
    core/ComponentTest.cpp
    core/GameObjectTest.cpp
    data/ComponentRegistryTest.cpp
    data/DataReaderTest.cpp
    platform/PlatformTest.cpp
    resources/ResourcesTest.cpp
    routine/RoutineTest.cpp
    scene/SceneManagerTest.cpp
    scene/TemplateTest.cpp
    time/TimeTest.cpp
  LIBS engine_core)
target_include_directories(engine-core-tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
