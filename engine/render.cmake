# Rendering (renderers, sprites, textures, camera, text) and the UI toolkit.
target_sources(engine_render PRIVATE
  src/render/Camera.cpp
  src/render/FontBackend.cpp
  src/render/HeadlessFontBackend.cpp
  src/render/HeadlessImageCodec.cpp
  src/render/HeadlessRenderer.cpp
  src/render/Bitmap.cpp
  src/render/ImageCodec.cpp
  src/render/OrthoProjection.cpp
  src/render/RenderComponents.cpp
  src/render/RenderHost.cpp
  src/render/RenderSystem.cpp
  src/render/Screen.cpp
  src/render/Screenshot.cpp
  src/render/Sprite.cpp
  src/render/SpriteRenderer.cpp
  src/render/TextLayout.cpp
  src/render/TextureCache.cpp
)
target_sources(engine_ui PRIVATE
  src/ui/Button.cpp
  src/ui/Canvas.cpp
  src/ui/EventSystem.cpp
  src/ui/Fonts.cpp
  src/ui/Graphic.cpp
  src/ui/Image.cpp
  src/ui/RectLayout.cpp
  src/ui/RectTransform.cpp
  src/ui/ScrollRect.cpp
  src/ui/Scrollbar.cpp
  src/ui/Selectable.cpp
  src/ui/Slider.cpp
  src/ui/Text.cpp
  src/ui/Toggle.cpp
  src/ui/UiComponents.cpp
  src/ui/UiRenderLayer.cpp
  src/ui/UiTree.cpp
  src/ui/VerticalLayoutGroup.cpp
)
target_sources(engine_sdl PRIVATE
  src/sdl/SdlImageCodec.cpp
  src/sdl/SdlRenderHost.cpp
  src/sdl/ScreenshotKey.cpp
  src/sdl/SdlRenderer.cpp
  src/sdl/SdlSurfaceBitmap.cpp
  src/sdl/SdlTextBackend.cpp
)
