/*
 * Keeps an on/off state, shows it by enabling or disabling a graphic, and tells listeners when it
 * changes. A click passes through SetIsOn, which notifies; Awake and loaded data skip that step.
 */
#include "engine/ui/Toggle.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    // Setting the current value again ends here, so a listener may pass its value back without
    // starting a loop.
    if (on == isOn_)
        return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!ActiveAndEnabled() || !Interactable())
        return;
    SetIsOn(!isOn_);
}

void Toggle::Awake() {
    Selectable::Awake();
    // The graphic is a plain field that may be filled after isOn, so the state is shown again once
    // both are loaded.
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get())
        g->SetEnabled(isOn_);
}

// Values from data set the starting state and notify nobody; code that changes them goes
// through SetIsOn and notifies.
void Toggle::Describe(TypeBuilder<Toggle> type) {
    Selectable::Describe(type);
    type.Property<bool>(
            "isOn", [](const Toggle& c) { return c.IsOn(); },
            [](Toggle& c, bool v) { c.SetIsOnWithoutNotify(v); })
        .Field("graphic", &Toggle::graphic)
        .Property<std::vector<OperationCall>>(
            "onValueChanged", [](const Toggle& c) { return c.onValueChanged.persistentCalls; },
            [](Toggle& c, std::vector<OperationCall> v) {
                c.onValueChanged.persistentCalls = std::move(v);
            });
}

} // namespace engine
