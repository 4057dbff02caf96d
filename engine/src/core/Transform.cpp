/*
 * Converts between local and world space by walking up the parents on each call. Only local values
 * are stored, so moving a parent moves its children with no update step. World setters work
 * backwards from the parent's current world values.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Turns counterclockwise with y up: (1, 0) by 90 degrees gives (0, 1). Zero degrees returns the
// input exactly, with no rounding.
Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0.0f) {
        return v;
    }
    double radians = degrees * std::numbers::pi / 180.0;
    double c = std::cos(radians);
    double s = std::sin(radians);
    return {static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c)};
}
float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}
const Transform* ParentOf(const Transform& t) {
    GameObject* parent = t.Object().Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}
} // namespace

// Scale, then rotation, then position, and on to the parent. With scale 2, rotation 90 and
// position (5, 0), the point (1, 0) becomes (2, 0), (0, 2), then (5, 2).
Vector2 Transform::TransformPoint(Vector2 local) const {
    Vector2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    Vector2 inParent = Rotate(scaled, localRotation_) + localPosition_;
    const Transform* parent = ParentOf(*this);
    return parent != nullptr ? parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in the opposite order, with the outermost parent first. An axis scaled to
// zero cannot be undone and comes back as 0.
Vector2 Transform::InverseTransformPoint(Vector2 world) const {
    const Transform* parent = ParentOf(*this);
    Vector2 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    Vector2 unrotated = Rotate(inParent - localPosition_, -localRotation_);
    return {SafeDivide(unrotated.x, localScale_.x), SafeDivide(unrotated.y, localScale_.y)};
}

Vector2 Transform::Position() const {
    const Transform* parent = ParentOf(*this);
    return parent != nullptr ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector2 world) {
    const Transform* parent = ParentOf(*this);
    localPosition_ = parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const {
    const Transform* parent = ParentOf(*this);
    return parent != nullptr ? parent->Rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* parent = ParentOf(*this);
    localRotation_ = parent != nullptr ? worldDegrees - parent->Rotation() : worldDegrees;
}

// Multiplies scales axis by axis up the tree and leaves rotation out.
Vector2 Transform::LossyScale() const {
    const Transform* parent = ParentOf(*this);
    if (parent == nullptr) {
        return localScale_;
    }
    Vector2 p = parent->LossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y};
}

} // namespace engine
