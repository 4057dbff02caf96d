#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

// Where an object sits: position, rotation (degrees, counter-clockwise) and scale relative to
// its parent, and the same in world space through the parent chain. Every GameObject has
// exactly one, owned by the object; the parent and children live on the GameObject.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vector2 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector2 p) { localPosition_ = p; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector2 s) { localScale_ = s; }

    Vector2 Position() const;
    void SetPosition(Vector2 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    // The product of the scales up the chain (exact while rotations keep axes aligned).
    Vector2 LossyScale() const;

    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;

    GameObject& Object() const { return *owner_; }

private:
    GameObject* owner_; // the object that holds this transform; same lifetime
    Vector2 localPosition_{};
    float localRotation_ = 0.0f;
    Vector2 localScale_ = Vector2::One();
};

} // namespace engine
