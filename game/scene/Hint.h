#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/SpriteRenderer.h"

namespace doorsworth {

// Turns its picture, drawn pointing at the left door, towards the valid door of the room
// shown when it starts. It is placed with each room and never updated afterwards.
class Hint : public engine::Component {
public:
    void Awake() override;
    void Start() override;

private:
    engine::Weak<engine::SpriteRenderer> spriteRenderer;
};

} // namespace doorsworth
