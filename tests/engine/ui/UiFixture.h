#pragma once

#include "engine/app/Engine.h"
#include "engine/context/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "engine/input/Input.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

#include <gtest/gtest.h>

namespace engine {

// A scene with a canvas and an event system on a headless 1920 x 1080 screen, pointer input
// pushed straight into the input state, frames stepped through the real loop.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        RegisterRenderComponents();
        RegisterUiComponents();
        SceneManager::CreateScene("Ui");
        canvasObject_ = &GameObject::Create("Canvas");
        canvas_ = &canvasObject_->AddComponent<Canvas>();
        events_ = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
        harness_.SetRender(true);
    }

    HeadlessRenderer& Recorder() { return static_cast<HeadlessRenderer&>(host_->GetRenderer()); }

    // A child of `parent` (the canvas by default) at `rect` in reference units from the top
    // left, with an Image that catches the pointer.
    GameObject& Element(std::string name, RectF rect, GameObject* parent = nullptr) {
        GameObject& o = GameObject::Create(std::move(name), parent ? parent : canvasObject_);
        auto& rt = o.AddComponent<RectTransform>();
        rt.layout.anchorMin = rt.layout.anchorMax = {0, 0};
        rt.layout.pivot = {0, 0};
        rt.layout.anchoredPosition = {rect.x, rect.y};
        rt.layout.sizeDelta = {rect.w, rect.h};
        o.AddComponent<Image>();
        return o;
    }

    void Frame(const std::vector<InputEvent>& events = {}) {
        for (const InputEvent& e : events)
            Input::State().Push(e);
        Input::State().BeginFrame();
        harness_.Step();
    }
    void MoveTo(float x, float y) {
        Frame({InputEvent::Mouse(InputEvent::Type::MouseMove, {x, y})});
    }
    void Press(float x, float y) {
        Frame({InputEvent::Mouse(InputEvent::Type::MouseMove, {x, y}),
               InputEvent::Mouse(InputEvent::Type::MouseButtonDown, {x, y})});
    }
    void Release(float x, float y) {
        Frame({InputEvent::Mouse(InputEvent::Type::MouseMove, {x, y}),
               InputEvent::Mouse(InputEvent::Type::MouseButtonUp, {x, y})});
    }
    void Click(float x, float y) {
        Press(x, y);
        Release(x, y);
    }

    // First, so that it is the last to go.
    EngineContext::Scope context_;
    Harness harness_{DOORSWORTH_TEST_DATA_DIR "/media"};
    std::unique_ptr<RenderHost> host_ = RenderHost::Headless({1920, 1080});
    GameObject* canvasObject_ = nullptr;
    Canvas* canvas_ = nullptr;
    EventSystem* events_ = nullptr;
};

} // namespace engine
