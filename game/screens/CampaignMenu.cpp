/*
 * Reads the loaded profile's progress, shows it in three texts and lets the player step through
 * floors and bosses before resuming. OnEnable and the profile arrows go through LoadProfile, which
 * loads a progression and then refreshes, so the cached values belong to the profile just loaded.
 * ReadProfileInfo fills those values and DrawInfos turns them into text. The level arrows change
 * only displayedLevel and isBossLevel, and OnClickResume uses that pair to pick the level and the
 * scene.
 */
#include "screens/CampaignMenu.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "loc/Loc.h"
#include "model/GameProgression.h"
#include "ui/GenericPromptPanel.h"
#include "ui/Menus.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <string>

namespace doorsworth {

void CampaignMenu::Describe(engine::TypeBuilder<CampaignMenu> type) {
    type.Field("resumeButtonText", &CampaignMenu::resumeButtonText)
        .Field("profileText", &CampaignMenu::profileText)
        .Field("levelInfosText", &CampaignMenu::levelInfosText)
        .Operation("Refresh", &CampaignMenu::Refresh)
        .Operation("OnClickPreviousProfile", &CampaignMenu::OnClickPreviousProfile)
        .Operation("OnClickNextProfile", &CampaignMenu::OnClickNextProfile)
        .Operation("OnClickPreviousLevel", &CampaignMenu::OnClickPreviousLevel)
        .Operation("OnClickNextLevel", &CampaignMenu::OnClickNextLevel)
        .Operation("OnClickResume", &CampaignMenu::OnClickResume)
        .Operation("ClickOnReset", &CampaignMenu::ClickOnReset);
}

void CampaignMenu::OnEnable() {
    int profile = GameProgression::Instance().CurrentProfileIndex();
    // An index outside 1 to NB_PROFILES is replaced by the last used profile, or by 1 when there
    // is none. NO_PROFILE_ID gets the same replacement without a warning.
    if (profile < 1 || profile > Constants::NB_PROFILES) {
        const int last = GameProgression::Instance().GetLastUsedProfile();
        const int shown = last != GameProgression::NO_PROFILE_ID ? last : 1;
        if (profile != GameProgression::NO_PROFILE_ID) {
            engine::Log::Warning("CampaignMenu: profile " + std::to_string(profile) +
                                 " is out of range; showing profile " + std::to_string(shown));
        }
        profile = shown;
    }
    LoadProfile(profile);
}

void CampaignMenu::LoadProfile(int index) {
    GameProgression::Instance().LoadProgression(index);
    Refresh();
}

void CampaignMenu::Refresh() {
    ReadProfileInfo();
    DrawInfos();
}

void CampaignMenu::ReadProfileInfo() {
    GameProgression& progression = GameProgression::Instance();
    GameInfo& info = progression.CurrentGameInfo();
    currentLevel = info.MaxLevelId;
    // A level the save cannot hold is shown as the nearest floor; nothing is written until
    // the player resumes.
    if (currentLevel != Constants::SUPER_LEVEL_ID &&
        (currentLevel < 0 || currentLevel > Constants::NB_LEVELS)) {
        const int nearest = std::clamp(currentLevel, 0, Constants::NB_LEVELS);
        engine::Log::Warning("CampaignMenu: a saved level " + std::to_string(currentLevel) +
                             " is out of range; shown as " + std::to_string(nearest));
        currentLevel = nearest;
    }
    info.CurrentLevelId = currentLevel;
    maxRoomsReached = info.MaxRoomReached;
    isEmpty = progression.IsCurrentProgressionEmpty();
    if (currentLevel == Constants::SUPER_LEVEL_ID) {
        // The super level has no separate boss entry, so isBossLevel stays false however many
        // rooms were reached.
        levelMaxRooms = Constants::LEVEL_SUPER_NB_ROOMS;
        isBossLevel = false;
    } else {
        // Room counts are listed from floor 1 at index 0, so floor 3 reads rooms[2]. Level 0, or a
        // floor beyond the list, gets 0 rooms.
        const std::vector<int> rooms = GameProgression::GetStandardRoomsConfig();
        levelMaxRooms = currentLevel >= 1 && currentLevel <= static_cast<int>(rooms.size())
                            ? rooms[static_cast<std::size_t>(currentLevel - 1)]
                            : 0;
        if (maxRoomsReached < 0 || maxRoomsReached > levelMaxRooms) {
            const int nearest = std::clamp(maxRoomsReached, 0, levelMaxRooms);
            engine::Log::Warning("CampaignMenu: a saved room " + std::to_string(maxRoomsReached) +
                                 " is out of range; shown as " + std::to_string(nearest));
            maxRoomsReached = nearest;
        }
        // Reaching the last room means the boss is next: on a floor of 10 rooms, 10 reached
        // selects the boss and 9 the floor itself.
        isBossLevel = levelMaxRooms == maxRoomsReached;
    }
    displayedLevel = currentLevel;
}

std::string CampaignMenu::LevelLine() const {
    const Loc& loc = Loc::Instance();
    if (isEmpty) {
        return loc.Get("Empty");
    }
    if (displayedLevel == Constants::SUPER_LEVEL_ID) {
        return loc.Get("SuperLevelName");
    }
    return loc.Get("Level") + " " + std::to_string(displayedLevel) + " " +
           (isBossLevel ? loc.Get("Boss") : std::string());
}

void CampaignMenu::DrawInfos() {
    const Loc& loc = Loc::Instance();
    if (engine::Text* resume = resumeButtonText.Get()) {
        resume->text = loc.Get(isEmpty ? "NewGameButton" : "ContinueButton");
    }
    if (engine::Text* profile = profileText.Get()) {
        profile->text = loc.Get("Profile") + " " +
                        std::to_string(GameProgression::Instance().CurrentProfileIndex());
    }
    if (engine::Text* level = levelInfosText.Get()) {
        level->text = LevelLine();
    }
}

void CampaignMenu::OnClickPreviousProfile() {
    const int current = GameProgression::Instance().CurrentProfileIndex();
    // The profile arrows wrap round: with ten profiles, previous from 1 opens 10 and next from 10
    // opens 1.
    LoadProfile(current <= 1 ? Constants::NB_PROFILES : current - 1);
}

void CampaignMenu::OnClickNextProfile() {
    const int current = GameProgression::Instance().CurrentProfileIndex();
    LoadProfile(current >= Constants::NB_PROFILES ? 1 : current + 1);
}

void CampaignMenu::OnClickPreviousLevel() {
    // Steps back one entry at a time: super level to the last boss, a boss to its own floor, a
    // floor to the boss before it. From boss 3 the entries are floor 3, boss 2, floor 2; floor 1
    // is the end and stays.
    if (displayedLevel == Constants::SUPER_LEVEL_ID) {
        displayedLevel = Constants::NB_LEVELS;
        isBossLevel = true;
    } else if (isBossLevel) {
        isBossLevel = false;
    } else if (displayedLevel > 1) {
        displayedLevel = std::max(displayedLevel - 1, 1);
        isBossLevel = true;
    }
    DrawInfos();
}

void CampaignMenu::OnClickNextLevel() {
    if (displayedLevel == Constants::SUPER_LEVEL_ID) {
        // The last entry.
    } else if (isBossLevel && displayedLevel == Constants::NB_LEVELS) {
        displayedLevel = Constants::SUPER_LEVEL_ID;
        isBossLevel = false;
    } else if (isBossLevel) {
        // The next floor opens only up to currentLevel: with currentLevel 3, boss 2 leads to floor
        // 3, but boss 3 stays where it is.
        if (displayedLevel < currentLevel) {
            ++displayedLevel;
            isBossLevel = false;
        }
    } else if (displayedLevel >= 1 &&
               (maxRoomsReached == levelMaxRooms || displayedLevel < currentLevel)) {
        // Floors below currentLevel have their boss open. On currentLevel itself the room count
        // decides, since maxRoomsReached and levelMaxRooms both describe that floor: 4 of 10 rooms
        // keeps the boss closed.
        isBossLevel = true;
    }
    DrawInfos();
}

void CampaignMenu::OnClickResume() {
    GameProgression& progression = GameProgression::Instance();
    // An empty profile starts a new game through the event alone; the browsed level is ignored and
    // no scene is requested here.
    if (progression.IsCurrentProgressionEmpty()) {
        progression.LoadProgression(progression.CurrentProfileIndex());
        GameEventManager::Instance().DispatchNewGame(GameType::CampaignMode);
        return;
    }
    // The chosen level goes into the game info before the event and the scene change, so both find
    // it already set.
    progression.CurrentGameInfo().ForceLevel(displayedLevel);
    GameEventManager::Instance().DispatchContinueGame(GameType::CampaignMode);
    Menus::GotoScene(isBossLevel ? Constants::SceneBossFight : Constants::SceneGame);
}

void CampaignMenu::ClickOnReset() {
    const Loc& loc = Loc::Instance();
    ModalPanelDetails details;
    details.question = loc.Get("ResetCurrentProfileQuestion");
    // The answer comes later, when this panel may be gone, so the callback holds a weak reference.
    // The progression is cleared either way; only the redraw needs the panel.
    details.button1Details =
        EventButtonDetails{loc.Get("YesButton"), [self = engine::Weak<CampaignMenu>(this)] {
                               GameProgression::Instance().ClearCurrentProgression();
                               if (CampaignMenu* menu = self.Get()) {
                                   // Setting isEmpty is enough for the redraw: LevelLine tests it
                                   // before displayedLevel, which keeps its old value.
                                   menu->isEmpty = true;
                                   menu->DrawInfos();
                               }
                           }};
    details.button2Details = EventButtonDetails{loc.Get("NoButton"), [] {}};
    GenericPromptPanel::Ask(details);
}

} // namespace doorsworth
