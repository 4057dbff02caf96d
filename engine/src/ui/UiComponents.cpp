#include "engine/ui/UiComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRenderLayer.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// An empty path clears the sprite; a missing one clears it too, after the resource log line.
std::shared_ptr<const Sprite> LoadSprite(const std::string& path) {
    if (path.empty())
        return nullptr;
    return Resources::Load<Sprite>(path);
}

std::string SpriteName(const std::shared_ptr<const Sprite>& sprite) {
    return sprite ? sprite->Name() : std::string();
}

template <class T>
void EnabledField(TypeBuilder<T>& b) {
    b.template Property<bool>(
        "enabled", [](const T& c) { return c.Enabled(); }, [](T& c, bool v) { c.SetEnabled(v); });
}

template <class T>
void GraphicFields(TypeBuilder<T>& b) {
    EnabledField(b);
    b.template Field<Color>("color", &Graphic::color);
    b.template Field<bool>("raycastTarget", &Graphic::raycastTarget);
}

template <class T>
void SelectableFields(TypeBuilder<T>& b) {
    EnabledField(b);
    b.template Property<bool>(
        "interactable", [](const T& c) { return c.Interactable(); },
        [](T& c, bool v) { c.SetInteractable(v); });
    b.template Field<Selectable::Transition>("transition", &Selectable::transition);
    b.template Field<Color>("normalColor", &Selectable::normalColor);
    b.template Field<Color>("highlightedColor", &Selectable::highlightedColor);
    b.template Field<Color>("pressedColor", &Selectable::pressedColor);
    b.template Field<Color>("selectedColor", &Selectable::selectedColor);
    b.template Field<Color>("disabledColor", &Selectable::disabledColor);
    b.template Field<Weak<Graphic>>("targetGraphic", &Selectable::targetGraphic);
    using SpriteMember = std::shared_ptr<const Sprite> Selectable::*;
    const std::pair<const char*, SpriteMember> sprites[] = {
        {"highlightedSprite", &Selectable::highlightedSprite},
        {"pressedSprite", &Selectable::pressedSprite},
        {"selectedSprite", &Selectable::selectedSprite},
        {"disabledSprite", &Selectable::disabledSprite}};
    for (const auto& [name, member] : sprites)
        b.Asset(
            name, "Sprite", [m = member](T& c, const std::string& p) { c.*m = LoadSprite(p); },
            [m = member](const T& c) { return SpriteName(c.*m); });
    b.Operation("Select", &Selectable::Select);
}

} // namespace

void RegisterUiComponents() {
    RenderSystem::AddLayer(UiRenderLayer::Instance());
    {
        auto b = ComponentRegistry::Register<Canvas>("Canvas");
        EnabledField(b);
        b.Field("referenceResolution", &Canvas::referenceResolution)
            .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
            .Field("sortingOrder", &Canvas::sortingOrder);
    }
    {
        using R = RectTransform;
        ComponentRegistry::Register<R>("RectTransform")
            .Property<Vector2>(
                "anchorMin", [](const R& c) { return c.anchorMin(); },
                [](R& c, Vector2 v) { c.SetAnchorMin(v); })
            .Property<Vector2>(
                "anchorMax", [](const R& c) { return c.anchorMax(); },
                [](R& c, Vector2 v) { c.SetAnchorMax(v); })
            .Property<Vector2>(
                "pivot", [](const R& c) { return c.pivot(); },
                [](R& c, Vector2 v) { c.SetPivot(v); })
            .Property<Vector2>(
                "anchoredPosition", [](const R& c) { return c.anchoredPosition(); },
                [](R& c, Vector2 v) { c.SetAnchoredPosition(v); })
            .Property<Vector2>(
                "sizeDelta", [](const R& c) { return c.sizeDelta(); },
                [](R& c, Vector2 v) { c.SetSizeDelta(v); })
            .Property<Vector2>(
                "offsetMin", [](const R& c) { return c.offsetMin(); },
                [](R& c, Vector2 v) { c.SetOffsetMin(v); })
            .Property<Vector2>(
                "offsetMax", [](const R& c) { return c.offsetMax(); },
                [](R& c, Vector2 v) { c.SetOffsetMax(v); });
    }
    {
        auto b = ComponentRegistry::Register<Image>("Image");
        GraphicFields(b);
        b.Asset(
             "sprite", "Sprite", [](Image& c, const std::string& p) { c.sprite = LoadSprite(p); },
             [](const Image& c) { return SpriteName(c.sprite); })
            .Field("imageType", &Image::type) // "type" names the component in data
            .Field("fillMethod", &Image::fillMethod)
            .Field("fillOrigin", &Image::fillOrigin)
            .Field("preserveAspect", &Image::preserveAspect)
            .Property<float>(
                "fillAmount", [](const Image& c) { return c.FillAmount(); },
                [](Image& c, float v) { c.SetFillAmount(v); });
    }
    {
        auto b = ComponentRegistry::Register<Text>("Text");
        GraphicFields(b);
        b.Field("text", &Text::text)
            .Field("font", &Text::font)
            .Field("fontSize", &Text::fontSize)
            .Field("alignment", &Text::alignment)
            .Field("wrap", &Text::wrap)
            .Field("lineSpacing", &Text::lineSpacing);
    }
    {
        auto b = ComponentRegistry::Register<Button>("Button");
        SelectableFields(b);
        b.Property<std::vector<OperationCall>>(
            "onClick", [](const Button& c) { return c.onClick.persistentCalls; },
            [](Button& c, std::vector<OperationCall> v) {
                c.onClick.persistentCalls = std::move(v);
            });
    }
    {
        // Values from data set the starting state and notify nobody; code that changes them
        // goes through SetIsOn / SetValue and notifies.
        auto b = ComponentRegistry::Register<Toggle>("Toggle");
        SelectableFields(b);
        b.Property<bool>(
             "isOn", [](const Toggle& c) { return c.IsOn(); },
             [](Toggle& c, bool v) { c.SetIsOnWithoutNotify(v); })
            .Field("graphic", &Toggle::graphic)
            .Property<std::vector<OperationCall>>(
                "onValueChanged", [](const Toggle& c) { return c.onValueChanged.persistentCalls; },
                [](Toggle& c, std::vector<OperationCall> v) {
                    c.onValueChanged.persistentCalls = std::move(v);
                });
    }
    {
        auto b = ComponentRegistry::Register<Slider>("Slider");
        SelectableFields(b);
        b.Property<float>(
             "minValue", [](const Slider& c) { return c.MinValue(); },
             [](Slider& c, float v) { c.SetMinValue(v); })
            .Property<float>(
                "maxValue", [](const Slider& c) { return c.MaxValue(); },
                [](Slider& c, float v) { c.SetMaxValue(v); })
            .Property<float>(
                "value", [](const Slider& c) { return c.Value(); },
                [](Slider& c, float v) { c.SetValueWithoutNotify(v); })
            .Field("wholeNumbers", &Slider::wholeNumbers)
            .Field("direction", &Slider::direction)
            .Field("fillRect", &Slider::fillRect)
            .Field("handleRect", &Slider::handleRect)
            .Property<std::vector<OperationCall>>(
                "onValueChanged", [](const Slider& c) { return c.onValueChanged.persistentCalls; },
                [](Slider& c, std::vector<OperationCall> v) {
                    c.onValueChanged.persistentCalls = std::move(v);
                });
    }
    {
        auto b = ComponentRegistry::Register<Scrollbar>("Scrollbar");
        SelectableFields(b);
        b.Property<float>(
             "value", [](const Scrollbar& c) { return c.Value(); },
             [](Scrollbar& c, float v) { c.SetValueWithoutNotify(v); })
            .Property<float>(
                "size", [](const Scrollbar& c) { return c.Size(); },
                [](Scrollbar& c, float v) { c.SetSize(v); })
            .Field("numberOfSteps", &Scrollbar::numberOfSteps)
            .Field("direction", &Scrollbar::direction)
            .Field("handleRect", &Scrollbar::handleRect)
            .Property<std::vector<OperationCall>>(
                "onValueChanged",
                [](const Scrollbar& c) { return c.onValueChanged.persistentCalls; },
                [](Scrollbar& c, std::vector<OperationCall> v) {
                    c.onValueChanged.persistentCalls = std::move(v);
                });
    }
    {
        auto b = ComponentRegistry::Register<ScrollRect>("ScrollRect");
        EnabledField(b);
        b.Field("content", &ScrollRect::content)
            .Field("viewport", &ScrollRect::viewport)
            .Field("horizontal", &ScrollRect::horizontal)
            .Field("vertical", &ScrollRect::vertical)
            .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
            .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
            .Property<float>(
                "verticalNormalizedPosition",
                [](const ScrollRect& c) { return c.VerticalNormalizedPosition(); },
                [](ScrollRect& c, float v) { c.SetVerticalNormalizedPosition(v); });
    }
    {
        using G = VerticalLayoutGroup;
        auto b = ComponentRegistry::Register<G>("VerticalLayoutGroup");
        EnabledField(b);
        using PaddingMember = int RectOffset::*;
        const std::pair<const char*, PaddingMember> sides[] = {
            {"paddingLeft", &RectOffset::left},
            {"paddingRight", &RectOffset::right},
            {"paddingTop", &RectOffset::top},
            {"paddingBottom", &RectOffset::bottom}};
        for (const auto& [name, member] : sides)
            b.Property<int>(
                name, [m = member](const G& c) { return c.padding.*m; },
                [m = member](G& c, int v) { c.padding.*m = v; });
        b.Field("spacing", &G::spacing)
            .Field("childAlignment", &G::childAlignment)
            .Field("childControlWidth", &G::childControlWidth)
            .Field("childControlHeight", &G::childControlHeight)
            .Field("fitContentHeight", &G::fitContentHeight);
    }
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<EventSystem>("EventSystem");
}

} // namespace engine
