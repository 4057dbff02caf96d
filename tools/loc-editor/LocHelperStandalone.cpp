/*
 * Binds a view to its own helper, which is declared first and so built first, and draws the table
 * only in a pass whose header returned true.
 */
#include "LocHelperStandalone.h"

namespace doorsworth {

LocHelperStandalone::LocHelperStandalone(std::filesystem::path folder, Loc* gameTable)
    : locHelper(std::move(folder), gameTable), view(locHelper) {}

void LocHelperStandalone::OnEnable() {
    locHelper.RefreshAssets();
}

void LocHelperStandalone::OnDisable() {
    locHelper.ClearLocFiles();
}

void LocHelperStandalone::OnGui() {
    if (view.DrawHeader()) {
        view.DrawEditor();
    }
}

} // namespace doorsworth
