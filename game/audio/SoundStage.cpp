/*
 * Keeps a pointer to the published stage and turns the door and Didoz positions it reports into
 * stereo pans, with 0, the centre, whenever a stage, position, camera or screen width is missing.
 */
#include "audio/SoundStage.h"

#include "core/GameServices.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace doorsworth {

namespace {
// The slot lives in the current GameServices state, and returning a reference to it lets
// SetCurrent write it.
const SoundStage*& Installed() {
    struct Held {
        const SoundStage* current = nullptr;
    };
    return GameServices::Current().State().Get<Held>().current;
}
} // namespace

const SoundStage* SoundStage::Current() {
    return Installed();
}

void SoundStage::SetCurrent(const SoundStage* stage) {
    Installed() = stage;
}

float SoundStage::PanAt(engine::Vector2 world) {
    const engine::Camera* camera = engine::Camera::Main();
    const int width = engine::Screen::Width();
    if (camera == nullptr || width <= 0) {
        return 0.0f;
    }
    const float x = camera->WorldToScreenPoint({world.x, world.y}).x;
    // On a screen 1920 wide, x 1440 gives 0.5 here and a pan of 0.75; from x 1600 on, the pan
    // stays at 1.
    const float across = 2.0f * x / static_cast<float>(width) - 1.0f;
    return std::clamp(across * STEREO_SPREAD, -1.0f, 1.0f);
}

float SoundStage::DoorPan(Door door) {
    const SoundStage* stage = Current();
    const auto at = stage != nullptr ? stage->DoorPosition(door) : std::nullopt;
    return at ? PanAt(*at) : 0.0f;
}

float SoundStage::DidozPan() {
    const SoundStage* stage = Current();
    const auto at = stage != nullptr ? stage->DidozPosition() : std::nullopt;
    return at ? PanAt(*at) : 0.0f;
}

} // namespace doorsworth
