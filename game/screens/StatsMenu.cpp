/*
 * Builds the rows of statistics when the panel is enabled and destroys them when it is disabled.
 * OnEnable clears what is left, makes one template instance for each pair from
 * GetAllGameStatistics, and then starts the routine that sets the scrollbar. subPanelList
 * remembers the rows made, which is how ClearRows finds them again.
 */
#include "screens/StatsMenu.h"

#include "loc/Loc.h"
#include "model/GameStats.h"
#include "screens/StatsText.h"

#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

namespace doorsworth {

namespace {

// A template without the named child, or without a Text on it, costs that one value and a warning;
// the row stays.
void SetChildText(engine::GameObject& row, const char* child, const std::string& value) {
    engine::GameObject* object = row.FindChild(child);
    auto* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
    if (text == nullptr) {
        engine::Log::Warning(std::string("StatsMenu: the row template has no text ") + child);
        return;
    }
    text->text = value;
}

// Once the layout has placed the new rows, the view shows the first of them.
engine::Routine ScrollToTopAfterOneFrame(engine::Weak<engine::Scrollbar> scrollBar) {
    co_await engine::NextFrame();
    // The bar is resolved after the wait, because it may have gone during that frame. The weak
    // reference is a by-value parameter, so the coroutine keeps its own copy.
    if (engine::Scrollbar* bar = scrollBar.Get()) {
        bar->SetValue(1.0f);
    }
}

} // namespace

void StatsMenu::Describe(engine::TypeBuilder<StatsMenu> type) {
    type.Field("statsContainer", &StatsMenu::statsContainer)
        .Field("scrollBar", &StatsMenu::scrollBar);
}

std::vector<std::pair<std::string, std::string>> StatsMenu::GetAllGameStatistics() {
    GameStats& stats = GameStats::Instance();
    const Loc& loc = Loc::Instance();
    stats.RefreshTotalPlayTime();
    stats.ActualizeLongestSession();
    const auto count = [](std::int64_t n) { return std::to_string(n); };
    // Kept in locals because both counts have rows of their own and also feed the success rate: 2
    // correct and 1 wrong show as 2, 1 and 66.7.
    const std::int64_t correct = stats.GetNbOfCorrectDoorSelected();
    const std::int64_t wrong = stats.GetNbOfWrongDoorSelected();
    return {
        {loc.Get("TotalPlayTime"), stats_text::MinutesSeconds(stats.GetTotalPlayTime())},
        {loc.Get("LongestSessionDuration"),
         stats_text::MinutesSeconds(stats.GetLongestSessionPlaytime())},
        {loc.Get("Left"), count(stats.GetNbOfLeftSelected())},
        {loc.Get("Right"), count(stats.GetNbOfRightDoorSelected())},
        {loc.Get("NbTimesCorrectDoorWasOpened"), count(correct)},
        {loc.Get("NbTimesWrongDoorWasOpened"), count(wrong)},
        {loc.Get("Success"), stats_text::SuccessRate(correct, wrong, loc.GetLanguage())},
    };
}

void StatsMenu::OnEnable() {
    // Keeps a second enabling from adding another set of rows below the first.
    ClearRows();
    engine::GameObject* container = statsContainer.Get();
    if (container == nullptr) {
        engine::Log::Warning("StatsMenu: no container for the rows on " + Object().Name());
        return;
    }
    const auto row = engine::Template::Load(ROW_TEMPLATE);
    if (!row) {
        return; // the loader has said why
    }
    for (const auto& [label, value] : GetAllGameStatistics()) {
        engine::GameObject& made = row->Instantiate(container);
        subPanelList.emplace_back(&made);
        SetChildText(made, CATEGORY_TEXT, label);
        SetChildText(made, VALUE_TEXT, value);
    }
    StartRoutine(ScrollToTopAfterOneFrame(scrollBar));
}

void StatsMenu::OnDisable() {
    ClearRows();
}

void StatsMenu::ClearRows() {
    // Rows destroyed elsewhere no longer resolve and are passed over.
    for (const auto& weak : subPanelList) {
        if (engine::GameObject* made = weak.Get()) {
            // Out of the layout at once; the object itself goes at the end of the frame.
            made->SetActive(false);
            engine::GameObject::Destroy(*made);
        }
    }
    subPanelList.clear();
}

} // namespace doorsworth
