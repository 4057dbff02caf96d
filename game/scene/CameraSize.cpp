/*
 * Measures the screen's aspect ratio, picks the matching size and writes it to the camera on the
 * same object. Awake does this once; Update repeats it on desktop when the ratio changes.
 * SetOrthoSize reads the stored screenRatio, so that field must be refreshed before the call.
 */
#include "scene/CameraSize.h"

#include "core/Constants.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <string>

namespace doorsworth {

ServiceValue<CameraSize, bool, false> CameraSize::isWideScreen;

float CameraSize::GetScreenRatio() {
    const int height = engine::Screen::Height();
    // A height of 0 yields ratio 0 instead of a division by zero, and SetOrthoSize then takes
    // x5_4.
    if (height <= 0) {
        return 0.0f;
    }
    return static_cast<float>(engine::Screen::Width()) / static_cast<float>(height);
}

void CameraSize::SetOrthoSize() {
    isWideScreen = false;
    const double ratio = screenRatio;
    float size = x19p5_9;
    // The limits rise and sit just above each nominal ratio to absorb rounding: 4:3 is 1.333,
    // which fails 1.26 and passes 1.34. The order matters, as the first match wins.
    if (ratio <= 1.26) {
        size = x5_4;
    } else if (ratio <= 1.34) {
        size = x4_3;
    } else if (ratio <= 1.51) {
        size = x3_2;
    } else if (ratio <= 1.61) {
        size = x16_10;
    } else if (screenRatio <= Constants::ASPECT_RATIO_1080) {
        size = x16_9;
    } else {
        // size keeps its starting value, x19p5_9. The flag is settled before the checks below, so
        // it holds even when no camera is changed.
        isWideScreen = true;
    }
    engine::Camera* camera = Object().GetComponent<engine::Camera>();
    if (camera == nullptr) {
        engine::Log::Warning("CameraSize: no camera on " + Object().Name());
        return;
    }
    // A size left unset in the scene would turn the view inside out; keep the camera's own.
    if (size <= 0.0f) {
        engine::Log::Warning("CameraSize: no size set for the ratio " +
                             std::to_string(screenRatio) + " on " + Object().Name());
        return;
    }
    camera->orthographicSize = size;
}

void CameraSize::Awake() {
    screenRatio = GetScreenRatio();
    lastRatioChecked = screenRatio;
    SetOrthoSize();
}

void CameraSize::Update() {
    if (engine::Platform::Current() != engine::PlatformId::Standalone) {
        return;
    }
    const float ratio = GetScreenRatio();
    if (ratio != lastRatioChecked) {
        // Stored before the size is chosen, so a missing camera or unset size is logged once per
        // change, not every frame.
        lastRatioChecked = ratio;
        screenRatio = ratio;
        SetOrthoSize();
    }
}

void CameraSize::Describe(engine::TypeBuilder<CameraSize> type) {
    type.Field("x5_4", &CameraSize::x5_4)
        .Field("x4_3", &CameraSize::x4_3)
        .Field("x3_2", &CameraSize::x3_2)
        .Field("x16_10", &CameraSize::x16_10)
        .Field("x16_9", &CameraSize::x16_9)
        .Field("x19p5_9", &CameraSize::x19p5_9);
}

} // namespace doorsworth
