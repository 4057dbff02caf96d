#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Text.h"

#include <string>

namespace doorsworth {

// The main menu's panel for a message from the game's web server: Show opens it with the
// text, its close button's binding calls ClosePanel. `panel` is the object shown and hidden
// (the popup's own object when not set).
class InGameMessagePopup : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<InGameMessagePopup> type);

    void Show(const std::string& message);
    void ClosePanel();

    engine::Weak<engine::Text> text;
    engine::Weak<engine::GameObject> panel;

private:
    engine::GameObject& Panel() const;
};

} // namespace doorsworth
