# Animation state machines and clips, input state and scripting, audio clips, sources and the
# mixer (engine_core); the SDL input, gamepad and audio device backends (engine_sdl).
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
find_package(yaml-cpp REQUIRED)

target_sources(engine_core PRIVATE
  src/anim/AnimationClip.cpp
  src/anim/AnimationResources.cpp
  src/anim/Animator.cpp
  src/anim/AnimatorController.cpp
  src/anim/MediaComponents.cpp
  src/anim/StateBehaviour.cpp
  src/anim/StateMachine.cpp
  src/audio/AudioClip.cpp
  src/audio/AudioDecoder.cpp
  src/audio/AudioEngine.cpp
  src/audio/AudioMixer.cpp
  src/audio/AudioResources.cpp
  src/audio/AudioSource.cpp
  src/audio/OggMemory.cpp
  src/input/Input.cpp
  src/input/InputScript.cpp
  src/input/InputState.cpp
  src/input/InputSystem.cpp
  src/input/Key.cpp
)
target_link_libraries(engine_core PRIVATE PkgConfig::VORBISFILE yaml-cpp)

target_sources(engine_sdl PRIVATE
  src/sdl/SdlAudioDevice.cpp
  src/sdl/SdlGamepads.cpp
  src/sdl/SdlInput.cpp
  src/sdl/SdlInputSystem.cpp
)
