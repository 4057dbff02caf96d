# Animation, input, audio and the SDL window. The audio tests encode their own Ogg files (libvorbisenc) and
# call SDL directly to pick the dummy driver.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ANIM_TEST_LIBS REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg sdl2)
doorsworth_test(engine-media-tests
  SOURCES
    anim/AnimationResourcesTest.cpp
    anim/AnimatorTest.cpp
    anim/StateMachineTest.cpp
    audio/AudioDecoderTest.cpp
    audio/AudioEngineTest.cpp
    audio/AudioMixerTest.cpp
    audio/AudioSourceTest.cpp
    audio/OutputLimiterTest.cpp
    audio/SdlAudioDeviceTest.cpp
    input/InputScriptTest.cpp
    input/InputScriptTextTest.cpp
    input/InputSystemTest.cpp
    input/InputStateTest.cpp
    input/SdlInputTest.cpp
    platform/FullscreenWithoutWindowManagerTest.cpp
    platform/WindowPlacementTest.cpp
  LIBS engine PkgConfig::ANIM_TEST_LIBS)
# The SDL backends' own headers are private to engine_sdl.
target_include_directories(engine-media-tests PRIVATE ${PROJECT_SOURCE_DIR}/engine/src)
