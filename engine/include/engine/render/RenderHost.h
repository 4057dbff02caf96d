#pragma once

#include "engine/render/FontBackend.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

// Owns one set of drawing backends and the render system over them, and puts them in service
// while it lives: the codec and font backend become the current ones and the system joins the
// frame loop at order 100. The app makes one over its window's renderer; screenshot tests
// make one offscreen; headless tests make a recording one.
class RenderHost {
public:
    static constexpr int SYSTEM_ORDER = 100;

    RenderHost(std::unique_ptr<Renderer> renderer, std::unique_ptr<ImageCodec> codec,
               std::unique_ptr<FontBackend> fonts);
    ~RenderHost();
    RenderHost(const RenderHost&) = delete;
    RenderHost& operator=(const RenderHost&) = delete;

    // Recording renderer, size-only codec, fixed-metric fonts.
    static std::unique_ptr<RenderHost> Headless(PixelSize output = {1920, 1080});

    Renderer& GetRenderer() const { return *renderer_; }
    ImageCodec& Codec() const { return *codec_; }
    FontBackend& Fonts() const { return *fonts_; }
    RenderSystem& System() const { return *system_; }

private:
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<ImageCodec> codec_;
    std::unique_ptr<FontBackend> fonts_;
    std::unique_ptr<RenderSystem> system_;
};

} // namespace engine
