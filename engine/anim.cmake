# Animation state machines and clips (engine_anim), audio clips, sources and the mixer
# (engine_audio), input state and scripting (engine_input); the SDL input, gamepad and audio
# device backends (engine_sdl).
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
find_package(yaml-cpp REQUIRED)

target_sources(engine_anim PRIVATE
  src/anim/AnimationClip.cpp
  src/anim/AnimationResources.cpp
  src/anim/Animator.cpp
  src/anim/AnimatorController.cpp
  src/anim/MediaComponents.cpp
  src/anim/StateBehaviour.cpp
  src/anim/StateMachine.cpp
)
target_link_libraries(engine_anim PRIVATE yaml-cpp)

target_sources(engine_audio PRIVATE
  src/audio/AudioClip.cpp
  src/audio/AudioDecoder.cpp
  src/audio/AudioEngine.cpp
  src/audio/AudioMixer.cpp
  src/audio/AudioResources.cpp
  src/audio/AudioSource.cpp
  src/audio/ClipPreloader.cpp
  src/audio/OggMemory.cpp
  src/audio/OutputLimiter.cpp
)
target_link_libraries(engine_audio PRIVATE PkgConfig::VORBISFILE yaml-cpp)

target_sources(engine_input PRIVATE
  src/input/Gamepad.cpp
  src/input/Input.cpp
  src/input/InputScript.cpp
  src/input/InputScriptText.cpp
  src/input/InputState.cpp
  src/input/InputSystem.cpp
  src/input/Key.cpp
)

target_sources(engine_sdl PRIVATE
  src/sdl/SdlAudioDevice.cpp
  src/sdl/SdlGamepads.cpp
  src/sdl/SdlInput.cpp
  src/sdl/SdlInputSystem.cpp
  src/sdl/ScriptedInputFiles.cpp
)
