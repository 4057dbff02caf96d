#pragma once

#include "core/EventConnection.h"

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Text.h"

#include <string>

namespace doorsworth {

// The help panel: pages of text for the platform's controls ("Help", "HelpAppleTV" or
// "HelpStandalone" followed by the page number) with a "[2/5]" counter; previous and next stop
// at the first and the last page.
class HelpMenu : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<HelpMenu> type);

    static constexpr int PAGE_COUNT = 5;

    void Start() override;
    void Refresh();
    void Previous();
    void Next();

    // The tag of the page for the current platform.
    std::string PageTag() const;

    engine::Weak<engine::Text> helpText;
    engine::Weak<engine::Text> stepText;
    int index = 0;

private:
    EventConnection languageChanged_;
};

} // namespace doorsworth
