# The immediate-mode GUI host for tools: Dear ImGui from Debian's libimgui-dev (its library
# carries the SDL2 platform backend; the SDL_Renderer backend ships only as a source file in the
# package's examples, so it is built here from that file).
pkg_check_modules(IMGUI IMPORTED_TARGET GLOBAL imgui)
set(DOORSWORTH_IMGUI_SDLRENDERER_SOURCE
  /usr/share/doc/libimgui-dev/examples/backends/imgui_impl_sdlrenderer.cpp
  CACHE FILEPATH "Dear ImGui's SDL_Renderer backend source")

if(IMGUI_FOUND AND EXISTS ${DOORSWORTH_IMGUI_SDLRENDERER_SOURCE})
  # Third-party code: built without our warning flags.
  add_library(engine_imgui_backend STATIC ${DOORSWORTH_IMGUI_SDLRENDERER_SOURCE})
  target_link_libraries(engine_imgui_backend PUBLIC PkgConfig::IMGUI PkgConfig::SDL2)
  target_include_directories(engine_imgui_backend PUBLIC /usr/include/imgui/backends)

  target_sources(engine_sdl PRIVATE src/sdl/SdlImGuiHost.cpp)
  target_link_libraries(engine_sdl PRIVATE engine_imgui_backend)
  set(DOORSWORTH_HAVE_IMGUI ON CACHE INTERNAL "The ImGui host is part of engine_sdl")
else()
  message(STATUS "Dear ImGui not found: the ImGui host and the editor tools are left out")
  set(DOORSWORTH_HAVE_IMGUI OFF CACHE INTERNAL "The ImGui host is part of engine_sdl")
endif()
