# Time, objects and components, scenes, templates, routines, resources, data files, platform,
# the headless harness, and the SDL window and main loop.
find_package(yaml-cpp REQUIRED)
find_package(nlohmann_json 3 REQUIRED)

target_sources(engine_core PRIVATE
  src/app/Engine.cpp
  src/core/Component.cpp
  src/core/ComponentLifecycle.cpp
  src/core/GameObject.cpp
  src/core/Tracked.cpp
  src/core/Transform.cpp
  src/data/ComponentRegistry.cpp
  src/data/ComponentType.cpp
  src/data/DataError.cpp
  src/data/DataReader.cpp
  src/data/EngineComponents.cpp
  src/data/FieldValue.cpp
  src/data/JsonWriter.cpp
  src/data/ObjectBuilder.cpp
  src/harness/Harness.cpp
  src/platform/Log.cpp
  src/platform/Platform.cpp
  src/platform/SystemLanguage.cpp
  src/platform/UrlOpener.cpp
  src/platform/Version.cpp
  src/resources/AssetsFolder.cpp
  src/resources/Resources.cpp
  src/routine/Routine.cpp
  src/scene/Scene.cpp
  src/scene/SceneManager.cpp
  src/scene/Template.cpp
  src/time/Time.cpp
)
target_link_libraries(engine_core PRIVATE yaml-cpp)
# JSON documents are part of the engine's API (engine/data/JsonWriter.h).
target_link_libraries(engine_core PUBLIC nlohmann_json::nlohmann_json)

target_sources(engine_sdl PRIVATE
  src/sdl/SdlApplication.cpp
  src/sdl/SdlSystemLanguage.cpp
  src/sdl/SdlUrlOpener.cpp
  src/sdl/SdlVersion.cpp
  src/sdl/SdlWindow.cpp
)
