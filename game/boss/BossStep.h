#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace doorsworth {

// One pose of a boss fight: where each of the five actors stands and what it shows, and the
// sounds that go with the pose. A boss's poses are authored in its pose file and made by
// moving the actors in the scene and baking them (doorsworth-bake).
struct BossStep {
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    // One actor in one pose. The world is flat: the rotation is in degrees about the screen's
    // normal, which is all a quaternion of a 2D actor can say.
    struct Actor {
        SpritePtr Sprite;
        engine::Vector2 Position;
        float Rotation = 0.0f;
        int OrderInLayer = 0;
        // The frames of the actor's looping cycle in this pose; fewer than 2 is a still picture.
        std::vector<SpritePtr> spritesArray;
    };

    Actor Didoz;
    Actor Boss;
    Actor Accessory1;
    Actor Accessory2;
    Actor Accessory3;
    bool playClip1 = false;
    bool playClip2 = false;
    bool playClip3 = false;
    std::shared_ptr<const engine::AudioClip> specialClip;
};

} // namespace doorsworth
