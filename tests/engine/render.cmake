# Rendering and the UI toolkit. The window test talks to SDL itself.
find_package(PkgConfig REQUIRED)
pkg_check_modules(RENDER_TEST_SDL REQUIRED IMPORTED_TARGET sdl2)
doorsworth_test(engine-render-tests
  SOURCES
    render/ColorImageTest.cpp
    render/FlatSpriteTest.cpp
    render/HeadlessImageCodecTest.cpp
    render/OrthoProjectionTest.cpp
    render/SdlRenderTest.cpp
    render/SdlTextTest.cpp
    render/SdlWindowResizeTest.cpp
    render/TextLayoutTest.cpp
    render/TextureCacheTest.cpp
    ui/ControlsTest.cpp
    ui/FontsTest.cpp
    ui/RectLayoutTest.cpp
    ui/TextFitTest.cpp
    ui/UiDrawTest.cpp
    ui/WidgetGalleryTest.cpp
  LIBS engine PkgConfig::RENDER_TEST_SDL)
# The window and F12 tests reach the SDL code's private headers (a window's renderer, the key).
target_include_directories(engine-render-tests PRIVATE ${PROJECT_SOURCE_DIR}/engine/src)
