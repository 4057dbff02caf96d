doorsworth_test(prefs_test
  SOURCES
    core/ChecksumTest.cpp
    core/LoggerTest.cpp
    core/LoggerTesterTest.cpp
    core/PlatformPrefsTest.cpp
    core/PrefsTest.cpp
    core/PrefsToolTest.cpp
    core/PrefsTextTest.cpp
    core/QwPrefsRecoveryTest.cpp
    core/QwPrefsTest.cpp
    core/SaveFilePairTest.cpp
    core/SaveFolderLockTest.cpp
  LIBS game_core doorsworth_prefs_tool game_test_support)
target_include_directories(prefs_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
