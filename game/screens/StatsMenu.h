#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Scrollbar.h"

#include <string>
#include <utility>
#include <vector>

namespace doorsworth {

// The statistics panel: one row of label and value per lifetime statistic (play time, longest
// session, left and right doors, correct and wrong doors, success rate), made from the row
// template each time the panel opens, so the running session counts, and removed when it
// closes. The list opens at its top.
class StatsMenu : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<StatsMenu> type);

    static constexpr const char* ROW_TEMPLATE = "Menu/StatsSubPanel";
    static constexpr const char* CATEGORY_TEXT = "StatsCategory";
    static constexpr const char* VALUE_TEXT = "StatsValue";

    void OnEnable() override;
    void OnDisable() override;

    // (localised label, value) in the order the rows are shown. Refreshes the play time and the
    // longest session first.
    static std::vector<std::pair<std::string, std::string>> GetAllGameStatistics();

    // Set up with the scene: the parent of the rows (inside a scroll view) and its scrollbar.
    engine::Weak<engine::GameObject> statsContainer;
    engine::Weak<engine::Scrollbar> scrollBar;

    std::vector<engine::Weak<engine::GameObject>> subPanelList;

private:
    void ClearRows();
};

} // namespace doorsworth
