#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace doorsworth {

// A looping flip-book at a fixed frame rate on the object's sprite renderer, or its UI image
// when it has none. The first flip comes after a random part of a period so that copies side
// by side do not flip in step. Others may replace the frames at any time; the cycle goes on
// from the current index.
class MovingHold : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<MovingHold> type);

    void Start() override;
    void Update() override;
    void ShowNextFrame();

    std::vector<std::shared_ptr<const engine::Sprite>> animationSprites;
    int framesPerSecond = 12;
    int FrameIndex() const { return frameIdx; }

private:
    int frameIdx = 0;
    double nextFrameTime = 0.0;
    bool running = false;
    engine::Weak<engine::SpriteRenderer> spriteRenderer;
    engine::Weak<engine::Image> image;
};

} // namespace doorsworth
