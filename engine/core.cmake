# The engine context, the platform and time (engine_platform); objects and components, scenes,
# templates, routines, resources, data files and the frame loop (engine_world); the headless
# harness and the registration of every engine type (engine_core); the SDL window and main loop
# (engine_sdl).
find_package(yaml-cpp REQUIRED)
find_package(nlohmann_json 3 REQUIRED)

target_sources(engine_platform PRIVATE
  src/context/StateSet.cpp
  src/platform/GameWindow.cpp
  src/platform/Log.cpp
  src/platform/Platform.cpp
  src/platform/SystemLanguage.cpp
  src/platform/UrlOpener.cpp
  src/platform/Version.cpp
  src/time/Time.cpp
)

target_sources(engine_world PRIVATE
  src/app/Engine.cpp
  src/core/Color.cpp
  src/core/Component.cpp
  src/core/ComponentLifecycle.cpp
  src/core/GameObject.cpp
  src/core/Tracked.cpp
  src/core/Transform.cpp
  src/data/ComponentRegistry.cpp
  src/data/ComponentType.cpp
  src/data/DataError.cpp
  src/data/DataReader.cpp
  src/data/FieldValue.cpp
  src/data/JsonWriter.cpp
  src/data/ObjectAssets.cpp
  src/data/ObjectBuilder.cpp
  src/resources/AssetsFolder.cpp
  src/resources/Resources.cpp
  src/routine/Routine.cpp
  src/scene/Scene.cpp
  src/scene/SceneManager.cpp
  src/scene/Template.cpp
)
target_link_libraries(engine_world PRIVATE yaml-cpp)
# JSON documents are part of the engine's API (engine/data/JsonWriter.h).
target_link_libraries(engine_world PUBLIC nlohmann_json::nlohmann_json)

target_sources(engine_core PRIVATE
  src/harness/Harness.cpp
  src/setup/EngineComponents.cpp
)

target_sources(engine_sdl PRIVATE
  src/sdl/SdlApplication.cpp
  src/sdl/SdlSystemLanguage.cpp
  src/sdl/SdlUrlOpener.cpp
  src/sdl/SdlVersion.cpp
  src/sdl/SdlWindow.cpp
  src/sdl/WindowPlacement.cpp
)
