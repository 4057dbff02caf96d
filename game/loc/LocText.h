#pragma once

#include "core/EventConnection.h"
#include "engine/data/TypeBuilderFwd.h"

#include <engine/core/Component.h>

#include <string>

namespace doorsworth {

// Fills the UI text on its object with the text of `locTag` when it first runs, and again
// whenever the game's language changes (the options' language row).
class LocText : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<LocText> type);

    std::string locTag;

    const std::string& Tag() const { return locTag; }
    // Does not refresh the text; call UpdateText for that.
    void SetTag(std::string tag) { locTag = std::move(tag); }

    // Nothing with an empty tag, or (with a log line) without a UI text on the object.
    void UpdateText();

    void Start() override;
    void OnDestroy() override { languageChanged_.Disconnect(); }

private:
    EventConnection languageChanged_;
};

} // namespace doorsworth
