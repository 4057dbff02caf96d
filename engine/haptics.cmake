# Device vibration and gamepad rumble: the interface here, the SDL backend in src/sdl.
target_sources(engine_haptics PRIVATE
  src/haptics/Haptics.cpp
)
