#include "engine/render/Camera.h"

#include "engine/context/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

std::vector<Camera*>& Camera::Live() {
    // The enabled ones of the current engine context's scenes.
    struct LiveList {
        std::vector<Camera*> list;
    };
    return EngineContext::Current().State().Get<LiveList>().list;
}

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* c : Live())
        if (!best || c->depth > best->depth)
            best = c;
    return best;
}

OrthoProjection Camera::Projection() const {
    const Vector2 p = GetTransform().Position();
    return {{p.x, p.y}, orthographicSize, Screen::Size()};
}

// Live cameras are exactly the enabled ones: every OnEnable is paired with an OnDisable before
// the component goes away.
void Camera::OnEnable() {
    Live().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Live(), this);
}

void Camera::Describe(TypeBuilder<Camera> type) {
    type.EnabledField()
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth);
}

} // namespace engine
