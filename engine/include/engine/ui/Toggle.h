#pragma once

#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on/off control: a click flips it; `graphic` (the check mark) shows while it is on. Every
// change of the state notifies onValueChanged with the new state, whoever made it.
class Toggle : public Selectable {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(TypeBuilder<Toggle> type);

    UiEvent<bool> onValueChanged;
    Weak<Graphic> graphic;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent& event) override;
    void Awake() override;

private:
    void ShowGraphic();
    bool isOn_ = true;
};

} // namespace engine
