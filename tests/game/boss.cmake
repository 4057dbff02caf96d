# The boss fights and the tutorials, on the shipped scenes through the headless harness.
doorsworth_test(boss_test
  SOURCES
    boss/BossRulesTest.cpp
    boss/BossDataTest.cpp
    boss/BossSceneTest.cpp
    boss/TutorialTest.cpp
    boss/CampaignRoadTest.cpp
    boss/BossInspectTest.cpp
    boss/BossFallbackTest.cpp
    boss/BossPauseTest.cpp
  LIBS game game_test_support doorsworth_inspect_lib)

# The poses as shipped are in their normal form: baking them again changes nothing.
add_test(NAME bake_shipped_poses_are_normal
  COMMAND ${CMAKE_COMMAND} -DBAKE=$<TARGET_FILE:doorsworth-bake>
    -DASSETS=${PROJECT_SOURCE_DIR}/assets -DOUT=${CMAKE_CURRENT_BINARY_DIR}/rebaked
    -P ${CMAKE_CURRENT_SOURCE_DIR}/boss/RebakeCheck.cmake)
add_test(NAME bake_bad_arguments_exit_2 COMMAND doorsworth-bake Knight --step x)
set_tests_properties(bake_bad_arguments_exit_2 PROPERTIES WILL_FAIL TRUE)

# Screenshots of every boss for looking at (not a test): doorsworth-boss-shots OUTDIR.
add_executable(doorsworth-boss-shots boss/BossShots.cpp)
target_link_libraries(doorsworth-boss-shots PRIVATE game engine game_test_support)
doorsworth_warnings(doorsworth-boss-shots)
