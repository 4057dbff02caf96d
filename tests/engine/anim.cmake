# Animation, input and audio.
doorsworth_test(engine-media-tests
  SOURCES
    input/InputStateTest.cpp
    input/InputScriptTest.cpp
  LIBS engine_core)
