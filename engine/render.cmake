# Rendering (renderers, sprites, textures, camera, text) and the UI toolkit.
target_sources(engine_core PRIVATE
  src/render/Color.cpp
  src/render/FontBackend.cpp
  src/render/HeadlessFontBackend.cpp
  src/render/HeadlessImageCodec.cpp
  src/render/HeadlessRenderer.cpp
  src/render/Image.cpp
  src/render/ImageCodec.cpp
  src/render/OrthoProjection.cpp
  src/render/Sprite.cpp
  src/render/TextLayout.cpp
  src/render/TextureCache.cpp
  src/ui/RectLayout.cpp
)
target_sources(engine_sdl PRIVATE
  src/sdl/SdlImageCodec.cpp
  src/sdl/SdlRenderer.cpp
  src/sdl/SdlTextBackend.cpp
)
