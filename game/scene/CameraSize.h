#pragma once

#include "core/GameServices.h"

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace doorsworth {

// Picks the camera's orthographic size from the screen's aspect ratio, one size per class of
// ratio, and decides whether the screen is wider than 16:9 (isWideScreen), which every scene's
// side pictures follow. The sizes are set up with the scene (-1: not set, the camera keeps its
// own). On a desktop the window can change shape, so the choice is made again whenever the
// ratio changes; elsewhere once.
class CameraSize : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<CameraSize> type);

    // Set by the last camera that chose its size; false before the first.
    static ServiceValue<CameraSize, bool, false> isWideScreen;

    static float GetScreenRatio();
    void SetOrthoSize();

    void Awake() override;
    void Update() override;

    float screenRatio = 0.0f;
    float lastRatioChecked = 0.0f;
    float x5_4 = -1.0f;
    float x4_3 = -1.0f;
    float x3_2 = -1.0f;
    float x16_10 = -1.0f;
    float x16_9 = -1.0f;
    float x19p5_9 = -1.0f;
};

} // namespace doorsworth
