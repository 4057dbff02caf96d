# Test helpers other game tests may link: the hub's event recorder, a fresh engine and game.
add_library(game_test_support STATIC support/EventRecorder.cpp support/FreshState.cpp)
target_include_directories(game_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(game_test_support PUBLIC game_core)
doorsworth_warnings(game_test_support)

doorsworth_test(hub_test
  SOURCES
    core/GameEventManagerTest.cpp
    core/GameServicesTest.cpp
    core/RandomBagTest.cpp
    core/SeededRandomTest.cpp
  LIBS game_core game_test_support)
