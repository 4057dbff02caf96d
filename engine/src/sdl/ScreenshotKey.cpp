/*
 * Requests a screenshot from the current render system when F12 goes down, working out the file
 * path only at that moment.
 */
#include "sdl/ScreenshotKey.h"

#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/time/Time.h"

namespace engine::sdl {

ScreenshotKey::ScreenshotKey() {
    Engine::AddSystem(*this);
}

ScreenshotKey::~ScreenshotKey() {
    Engine::RemoveSystem(*this);
}

void ScreenshotKey::AfterUpdate() {
    RenderSystem* render = RenderSystem::Current();
    // With a request already pending the key press is dropped, not queued for a later frame.
    if (render == nullptr || render->ScreenshotPending() || !Input::GetKeyDown(Key::F12))
        return;
    render->RequestScreenshot(
        Screenshot::NextPath(Platform::DataFolder() / "Screenshots", Time::LocalNow()),
        /*byPlayer=*/true);
}

} // namespace engine::sdl
