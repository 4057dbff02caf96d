# The audio object, its sound sets and the sound players, on the null audio backend.
doorsworth_test(audio_test
  SOURCES
    audio/AudioManagerTest.cpp
    audio/RandomSoundTest.cpp
    audio/SoundPlayersTest.cpp
    audio/StartUpAudioTest.cpp
  LIBS game game_test_support)
target_include_directories(audio_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(audio_test PRIVATE
  DOORSWORTH_AUDIO_TEST_ASSETS="${CMAKE_CURRENT_SOURCE_DIR}/audio/data")
