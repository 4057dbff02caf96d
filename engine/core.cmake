# Time, objects and components, scenes, templates, routines, resources, data files, platform,
# the headless harness, and the SDL window and main loop.
target_sources(engine_core PRIVATE
  src/platform/Log.cpp
  src/platform/Platform.cpp
  src/platform/Version.cpp
  src/time/Time.cpp
)
target_sources(engine_sdl PRIVATE
  src/sdl/SdlVersion.cpp
)
