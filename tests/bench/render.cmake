# A full frame of sprites and UI through the engine against bare SDL drawing the same textures.
find_package(PkgConfig REQUIRED)
pkg_check_modules(RENDER_BENCH_SDL REQUIRED IMPORTED_TARGET sdl2)
# Line breaking of long texts, with the headless font metrics.
target_sources(doorsworth-bench PRIVATE render/RenderBench.cpp render/TextLayoutBench.cpp)
target_link_libraries(doorsworth-bench PRIVATE PkgConfig::RENDER_BENCH_SDL)
target_compile_definitions(doorsworth-bench PRIVATE
  DOORSWORTH_RENDER_BENCH_DATA="${CMAKE_SOURCE_DIR}/tests/engine/data/media")
