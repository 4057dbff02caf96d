# Rendering and the UI toolkit.
doorsworth_test(engine-render-tests
  SOURCES
    render/ColorImageTest.cpp
    render/HeadlessImageCodecTest.cpp
    render/OrthoProjectionTest.cpp
    render/SdlRenderTest.cpp
    render/SdlTextTest.cpp
    render/TextLayoutTest.cpp
    render/TextureCacheTest.cpp
    ui/ControlsTest.cpp
    ui/RectLayoutTest.cpp
    ui/UiDrawTest.cpp
    ui/WidgetGalleryTest.cpp
  LIBS engine)
