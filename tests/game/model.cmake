doorsworth_test(model_test
  SOURCES
    model/GameInfoTest.cpp
    model/GameTest.cpp
    model/LevelTest.cpp
    model/MansionGoldenTest.cpp
    model/RoomTest.cpp
  LIBS game_model game_test_support)
target_include_directories(model_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/model)

if(TARGET doorsworth_inspect_lib)
  doorsworth_test(inspect_test
    SOURCES model/MansionInspectorTest.cpp
    LIBS doorsworth_inspect_lib game_model game_test_support)
  target_include_directories(inspect_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/model)
endif()

if(TARGET doorsworth-inspect)
  # Bad arguments end the tool with status 2; --help with 0.
  add_test(NAME inspect_bad_arguments_exit_2
    COMMAND sh -c "\"$0\" --seed seven 2>/dev/null; test $? -eq 2" $<TARGET_FILE:doorsworth-inspect>)
  add_test(NAME inspect_help_exit_0 COMMAND doorsworth-inspect --help)
  # A save folder that is not there is an error, not a fresh profile.
  add_test(NAME inspect_missing_saves_exit_2
    COMMAND sh -c "\"$0\" --profile 3 --saves /nonexistent/SavesDir 2>/dev/null; test $? -eq 2"
      $<TARGET_FILE:doorsworth-inspect>)
endif()
