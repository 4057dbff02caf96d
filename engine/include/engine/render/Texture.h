#pragma once

namespace engine {

// A picture uploaded to a renderer. Made by Renderer::CreateTexture and valid only with that
// renderer; shared_ptr owners (the texture cache, text components) keep it alive.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

} // namespace engine
