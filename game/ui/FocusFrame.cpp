#include "ui/FocusFrame.h"

#include "ui/Menus.h"
#include "ui/UIItem.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"

namespace doorsworth {

namespace {
// The selected widget when it belongs to the open menu and shows; none otherwise (no menu, a
// closed panel's last widget, a widget hidden by its panel).
UIItem* FocusedWidget() {
    UIItem* item = UIItem::SelectedItem();
    const engine::GameObject* menu = Menus::Instance().CurrentMenu();
    if (item == nullptr || menu == nullptr || !item->ActiveAndEnabled()) {
        return nullptr;
    }
    const engine::GameObject& object = item->Object();
    return &object == menu || object.IsChildOf(*menu) ? item : nullptr;
}
} // namespace

bool FocusFrame::Create() {
    auto stored = engine::Template::Load(TEMPLATE_PATH);
    if (!stored) {
        engine::Log::Warning(std::string("FocusFrame: no template \"") + TEMPLATE_PATH +
                             "\"; the keys' focus shows only as the controls' own glow");
        return false;
    }
    engine::GameObject& object = stored->Instantiate(engine::SceneManager::KeptScene());
    engine::GameObject::DontDestroyOnLoad(object);
    return true;
}

UIItem* FocusFrame::Framed() const {
    return framed_.Get();
}

void FocusFrame::Update() {
    UIItem* item = FocusedWidget();
    engine::RectTransform* corners = frame.Get();
    const engine::GameObject* parent = corners != nullptr ? corners->Object().Parent() : nullptr;
    const auto target =
        item != nullptr ? item->Object().GetComponent<engine::RectTransform>() : nullptr;
    const auto rect = target != nullptr ? target->ScreenRect() : std::nullopt;
    // The canvas lays out nothing while it is off: on, to measure in it.
    Show(rect.has_value());
    const auto space =
        rect && parent != nullptr ? engine::RectTransform::FrameOf(*parent) : std::nullopt;
    if (!rect || !space || space->scaleX == 0.0f || space->scaleY == 0.0f) {
        framed_.Reset();
        Show(false);
        return;
    }
    // From the screen's pixels into the canvas units of the corners' parent.
    const engine::RectF parentRect = space->Screen();
    const float x = (rect->x - parentRect.x) / space->scaleX - margin;
    const float y = (rect->y - parentRect.y) / space->scaleY - margin;
    corners->SetAnchorMin({0.0f, 0.0f});
    corners->SetAnchorMax({0.0f, 0.0f});
    corners->SetPivot({0.0f, 0.0f});
    corners->SetAnchoredPosition({x, y});
    corners->SetSizeDelta(
        {rect->w / space->scaleX + 2.0f * margin, rect->h / space->scaleY + 2.0f * margin});
    framed_ = item;
}

void FocusFrame::Show(bool shown) {
    if (auto* canvas = Object().GetComponent<engine::Canvas>()) {
        canvas->SetEnabled(shown);
    }
}

void FocusFrame::Describe(engine::TypeBuilder<FocusFrame> type) {
    type.Field("frame", &FocusFrame::frame).Field("margin", &FocusFrame::margin);
}

} // namespace doorsworth
