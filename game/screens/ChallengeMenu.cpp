/*
 * Lets the player step through the fixed challenge lengths and start a game with one. The state is
 * an index into the settings list, which ShownMinutes turns into minutes for the text, the game
 * info, the store and the new-game event. OnEnable sets the index from the store, the arrows move
 * it, and OnDisable writes the result back.
 */
#include "screens/ChallengeMenu.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "core/Prefs.h"
#include "loc/Loc.h"
#include "model/GameProgression.h"
#include "screens/ResultsPanel.h"
#include "ui/Menus.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <string>

namespace doorsworth {

namespace {
constexpr int DEFAULT_SETTING_INDEX = 1;
constexpr int LAST_SETTING_INDEX =
    static_cast<int>(Constants::CHALLENGE_MODE_TIMER_SETTINGS.size()) - 1;
} // namespace

void ChallengeMenu::Describe(engine::TypeBuilder<ChallengeMenu> type) {
    type.Field("allottedTimeText", &ChallengeMenu::allottedTimeText)
        .Operation("OnClickLeftArrow", &ChallengeMenu::OnClickLeftArrow)
        .Operation("OnClickRightArrow", &ChallengeMenu::OnClickRightArrow)
        .Operation("OnClickPlay", &ChallengeMenu::OnClickPlay);
}

int ChallengeMenu::GetAllottedTimeIndex(int allottedTime) {
    const auto& settings = Constants::CHALLENGE_MODE_TIMER_SETTINGS;
    const auto found = std::ranges::find(settings, allottedTime);
    if (found == settings.end()) {
        engine::Log::Warning("ChallengeMenu: a stored challenge length of " +
                             std::to_string(allottedTime) +
                             " minutes is none of 1, 3, 5; shown as " +
                             std::to_string(settings[DEFAULT_SETTING_INDEX]));
        return DEFAULT_SETTING_INDEX;
    }
    // The position in the list is the index: with lengths 1, 3 and 5, a stored 5 gives 2.
    return static_cast<int>(found - settings.begin());
}

int ChallengeMenu::ShownMinutes() const {
    // The index is a public field, so it is clamped here to keep the lookup inside the array.
    return Constants::CHALLENGE_MODE_TIMER_SETTINGS[static_cast<std::size_t>(
        std::clamp(indexOfDisplayedSetting, 0, LAST_SETTING_INDEX))];
}

void ChallengeMenu::OnEnable() {
    const std::optional<int> stored = GameProgression::ReadChallengeLength();
    indexOfDisplayedSetting = stored ? GetAllottedTimeIndex(*stored) : DEFAULT_SETTING_INDEX;
    // A faulty stored value is shown as the default and stays in the store until the player
    // picks a length.
    writeOnClose_ = stored.has_value();
    GameProgression::Instance().CurrentGameInfo().ChallengeModeAllottedTime = ShownMinutes();
    DrawInfo();
}

void ChallengeMenu::OnDisable() {
    const int minutes = ShownMinutes();
    // The arrows change only the index, so this is where a newly picked length reaches the game
    // info. It is written even when the store is left alone.
    GameProgression::Instance().CurrentGameInfo().ChallengeModeAllottedTime = minutes;
    if (!writeOnClose_) {
        return;
    }
    Prefs::Instance().SetInt(GameProgression::ChallengeModeAllottedTimeKey(), minutes);
}

void ChallengeMenu::DrawInfo() {
    if (engine::Text* text = allottedTimeText.Get()) {
        const int minutes = ShownMinutes();
        text->text = std::to_string(minutes) + " " + results::MinutesUnit(minutes);
    }
}

void ChallengeMenu::OnClickLeftArrow() {
    indexOfDisplayedSetting = std::max(indexOfDisplayedSetting - 1, 0);
    // Any click counts as picking a length, even at the end of the list where the index does not
    // move, so closing the panel then writes to the store.
    writeOnClose_ = true;
    DrawInfo();
}

void ChallengeMenu::OnClickRightArrow() {
    indexOfDisplayedSetting = std::min(indexOfDisplayedSetting + 1, LAST_SETTING_INDEX);
    writeOnClose_ = true;
    DrawInfo();
}

void ChallengeMenu::OnClickPlay() {
    GameProgression::Instance().StartChallengeModeProgression();
    Menus::GotoScene(Constants::SceneGame);
    DispatchNewChallengeGame(ShownMinutes());
}

void ChallengeMenu::DispatchNewChallengeGame(int allottedTime) {
    auto& hub = GameEventManager::Instance();
    // The cases must match the settings list: a length added there without a case here would still
    // change the scene on play, but publish no new-game event.
    switch (allottedTime) {
    case 1:
        hub.DispatchNewGame(GameType::Challenge1Min);
        break;
    case 3:
        hub.DispatchNewGame(GameType::Challenge3Min);
        break;
    case 5:
        hub.DispatchNewGame(GameType::Challenge5Min);
        break;
    default:
        break;
    }
}

} // namespace doorsworth
