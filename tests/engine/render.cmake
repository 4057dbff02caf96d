# Rendering and the UI toolkit.
doorsworth_test(engine-render-tests
  SOURCES
    render/ColorImageTest.cpp
    render/HeadlessImageCodecTest.cpp
    render/TextureCacheTest.cpp
    render/SdlRenderTest.cpp
    render/SdlTextTest.cpp
    render/OrthoProjectionTest.cpp
    render/TextLayoutTest.cpp
    ui/RectLayoutTest.cpp
  LIBS engine)
