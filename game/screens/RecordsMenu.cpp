/*
 * Fills the texts of the records panel from GameRecords and the current language. Refresh rewrites
 * the labels and the values together; it runs on opening, on a language change and as a named
 * operation. The two value helpers turn an absent record into the dash.
 */
#include "screens/RecordsMenu.h"

#include "core/GameEventManager.h"
#include "loc/Loc.h"
#include "loc/LocFormat.h"
#include "model/GameRecords.h"
#include "screens/ResultsPanel.h"

#include <utility>

namespace doorsworth {

namespace {
// A reference that no longer resolves is skipped, so a panel lacking one text still fills the
// others.
void Show(const engine::Weak<engine::Text>& text, const std::string& value) {
    if (engine::Text* shown = text.Get()) {
        shown->text = value;
    }
}
} // namespace

void RecordsMenu::Describe(engine::TypeBuilder<RecordsMenu> type) {
    type.Field("challenge1Label", &RecordsMenu::challenge1Label)
        .Field("challenge3Label", &RecordsMenu::challenge3Label)
        .Field("challenge5Label", &RecordsMenu::challenge5Label)
        .Field("bestRunText", &RecordsMenu::bestRunText)
        .Field("challenge1Text", &RecordsMenu::challenge1Text)
        .Field("challenge3Text", &RecordsMenu::challenge3Text)
        .Field("challenge5Text", &RecordsMenu::challenge5Text)
        .Field("superLevelText", &RecordsMenu::superLevelText)
        .Operation("Refresh", &RecordsMenu::Refresh);
}

void RecordsMenu::Start() {
    // OnEnable covers the opening; this covers a language switched while the panel stays open.
    languageChanged_ =
        GameEventManager::Instance().OnLanguageChanged.Subscribe(this, &RecordsMenu::Refresh);
}

std::string RecordsMenu::RoomsValue(std::optional<int> rooms) {
    // Only an empty optional gives the dash: a record of 0 rooms is written as "0".
    return rooms ? std::to_string(*rooms) : NO_RECORD;
}

std::string RecordsMenu::TimeValue(std::optional<double> seconds) {
    return seconds ? results::MinutesSeconds(*seconds) : NO_RECORD;
}

void RecordsMenu::Refresh() {
    const std::string format = Loc::Instance().Get("XMinutesChallenge");
    // Looked up once for the three labels. The pairs hold the addresses of the label fields, so
    // the loop copies pointers and not weak references.
    for (auto [label, minutes] : {std::pair{&challenge1Label, 1}, std::pair{&challenge3Label, 3},
                                  std::pair{&challenge5Label, 5}}) {
        Show(*label, FormatLoc(format, {std::to_string(minutes), results::MinutesUnit(minutes)}));
    }
    const GameRecords& records = GameRecords::Instance();
    Show(bestRunText, RoomsValue(records.BestInfiniteRoom()));
    Show(challenge1Text, RoomsValue(records.BestChallengeScore(1)));
    Show(challenge3Text, RoomsValue(records.BestChallengeScore(3)));
    Show(challenge5Text, RoomsValue(records.BestChallengeScore(5)));
    Show(superLevelText, TimeValue(records.BestSuperLevelTime()));
}

} // namespace doorsworth
