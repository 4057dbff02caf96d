/*
 * Watches the game's events and turns them into achievement progress for the social service. The
 * constructor subscribes the handlers, so nothing is observed before Instance has first been
 * called. A handler that finds its rule met calls UnlockAchievement, which signs in if needed,
 * passes over achievements already marked in Prefs and marks those reported at 100. Facts about
 * the current room come from CurrentRoomFacts, which answers only between the loading and the
 * destruction of a game scene. New-door counts and door times live in memory, while the things
 * seen and the modes played are kept in Prefs.
 */
#include "services/AchievementsManager.h"

#include "core/GameEventManager.h"
#include "core/GameServices.h"
#include "core/Prefs.h"
#include "core/StoredRange.h"
#include "model/Game.h"
#include "model/GameProgression.h"
#include "model/Level.h"
#include "services/AnalyticsManager.h"
#include "services/GooglePlayConstants.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/social/SocialService.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace doorsworth {

namespace {

// The manager belongs to the state of the current GameServices, not to a static of its own, so
// other services have another manager. Returning the pointer by reference lets callers fill or
// empty the slot.
std::unique_ptr<AchievementsManager>& Slot() {
    struct Held {
        std::unique_ptr<AchievementsManager> instance;
    };
    return GameServices::Current().State().Get<Held>().instance;
}

constexpr const char* SCENE_OBJECT_NAME = "Scene";

struct BossAchievement {
    const char* sceneName;
    AchievementId id;
};
// OnDefeatBoss compares these names exactly, and the skull's starts with "Tutorial_" where the
// other five start with "BossFight_". A boss not listed gives a warning and no achievement.
constexpr std::array<BossAchievement, 6> BOSS_ACHIEVEMENTS{{
    {"Tutorial_Didoz_VS_Skull", AchievementId::BeatBossSkull},
    {"BossFight_Didoz_VS_Knight", AchievementId::BeatBossKnight},
    {"BossFight_Didoz_VS_Bear", AchievementId::BeatBossBear},
    {"BossFight_Didoz_VS_Butler", AchievementId::BeatBossButler},
    {"BossFight_Didoz_VS_Maestro", AchievementId::BeatBossMaestro},
    {"BossFight_Didoz_VS_Twin", AchievementId::BeatBossTwin},
}};

// The modes that must each have been played for CuriousKid. A mode added to GameType does not
// count towards it until it is listed here too.
constexpr std::array<GameType, 5> ALL_GAME_TYPES{GameType::CampaignMode, GameType::InfiniteMode,
                                                 GameType::Challenge1Min, GameType::Challenge3Min,
                                                 GameType::Challenge5Min};

struct RoomCountAchievement {
    int rooms;
    AchievementId id;
};
// Each rule is tested on its own, so the order is free, and reaching 250 rooms also reports the
// achievement for 100 if that is not yet marked.
constexpr std::array<RoomCountAchievement, 3> INFINITE_ACHIEVEMENTS{{
    {100, AchievementId::MansionApprentice},
    {250, AchievementId::MansionLord},
    {500, AchievementId::MansionKing},
}};

// A burst of valid doors: `doors` of them within `seconds`.
constexpr int SOUND_DOORS = 20;
constexpr double SOUND_SECONDS = 10.0;
// Measured over a full window of MAX_OPEN_DOOR_TIMES doors, so changing that constant also changes
// how many doors this burst needs.
constexpr double LIGHT_SECONDS = 25.0;

// There is no default case, so a compiler that checks switches over enums can point out a new
// enumerator left unmapped. The return after the switch serves values outside the enum.
const char* AndroidId(AchievementId id) {
    using C = GooglePlayConstants;
    switch (id) {
    case AchievementId::None:
        return "";
    case AchievementId::BeatFloor01:
        return C::achievement_first_floor;
    case AchievementId::BeatFloor02:
        return C::achievement_second_floor;
    case AchievementId::BeatFloor03:
        return C::achievement_third_floor;
    case AchievementId::BeatFloor04:
        return C::achievement_fourth_floor;
    case AchievementId::BeatFloor05:
        return C::achievement_fifth_floor;
    case AchievementId::BeatFloor99:
        return C::achievement_mansion_master;
    case AchievementId::BeatBossSkull:
        return C::achievement_left_or_right;
    case AchievementId::BeatBossKnight:
        return C::achievement_sword_or_magic;
    case AchievementId::BeatBossBear:
        return C::achievement_north_or_south;
    case AchievementId::BeatBossButler:
        return C::achievement_spirit_or_soul;
    case AchievementId::BeatBossMaestro:
        return C::achievement_flat_or_sharp;
    case AchievementId::BeatBossTwin:
        return C::achievement_black_or_white;
    case AchievementId::LostAndFound:
        return C::achievement_lost_and_found;
    case AchievementId::CuriousKid:
        return C::achievement_curious_kid;
    case AchievementId::OnARoll:
        return C::achievement_on_a_roll;
    case AchievementId::TheMonstersUnderTheBed:
        return C::achievement_the_monsters_under_the_bed;
    case AchievementId::GotADegreeInInteriorDesign:
        return C::achievement_got_a_degree_in_interior_design;
    case AchievementId::MansionApprentice:
        return C::achievement_mansion_apprentice;
    case AchievementId::MansionLord:
        return C::achievement_mansion_lord;
    case AchievementId::MansionKing:
        return C::achievement_mansion_king;
    case AchievementId::FasterThanSound:
        return C::achievement_faster_than_sound;
    case AchievementId::FasterThanLight:
        return C::achievement_faster_than_light;
    }
    return "";
}

} // namespace

AchievementsManager& AchievementsManager::Instance() {
    auto& instance = Slot();
    // The first call creates the manager and with it the subscriptions; events sent earlier are
    // not counted.
    if (!instance) {
        instance.reset(new AchievementsManager());
    }
    return *instance;
}

void AchievementsManager::ResetInstance() {
    // The in-memory counters go with the manager, and the next Instance call starts afresh. The
    // flags and counts in Prefs stay.
    Slot().reset();
}

AchievementsManager::AchievementsManager() {
    // The subscriptions are made with this object's address, so they are collected in a member and
    // belong to the manager.
    auto& hub = GameEventManager::Instance();
    connections_.Add(hub.OnLevelCompleted.Subscribe(this, &AchievementsManager::OnLevelCompleted));
    connections_.Add(hub.OnDefeatBoss.Subscribe(this, &AchievementsManager::OnDefeatBoss));
    connections_.Add(hub.OnNewGame.Subscribe(this, &AchievementsManager::OnNewGame));
    connections_.Add(hub.OnCurrentRoomTransitionCompleted.Subscribe(
        this, &AchievementsManager::OnCurrentRoomTransitionCompleted));
    connections_.Add(hub.OnDidozAfraid.Subscribe(this, &AchievementsManager::OnDidozAfraid));
    connections_.Add(
        hub.OnCorrectDoorSelected.Subscribe(this, &AchievementsManager::OnCorrectDoorSelected));
    connections_.Add(
        hub.OnWrongDoorSelected.Subscribe(this, &AchievementsManager::OnWrongDoorSelected));
    connections_.Add(
        hub.OnGameSceneLoaded.Subscribe(this, &AchievementsManager::OnGameSceneLoaded));
    connections_.Add(
        hub.OnGameSceneDestroyed.Subscribe(this, &AchievementsManager::OnGameSceneDestroyed));
}

// For the service and the analytics only. The preference key is built from the enumerator's name,
// so it has the same form on Android as elsewhere.
std::string AchievementsManager::GetAchievementIdString(AchievementId achievementId) {
    if (engine::Platform::Current() == engine::PlatformId::Android) {
        return AndroidId(achievementId);
    }
    return AchievementName(achievementId);
}

// Progress is a percentage. At 37.5 it is reported and no key is set, so later calls report again;
// from 100 on, the analytics event is sent and the key is set, and further calls stop at that key.
void AchievementsManager::UnlockAchievement(AchievementId achievementId, double progress) {
    const std::string name = AchievementName(achievementId);
    if (achievementId == AchievementId::None || name.empty()) {
        engine::Log::Warning("Achievements: ignored an unlock of no achievement");
        return;
    }
    auto& social = engine::SocialService::Instance();
    // Signing in comes first: even a completed achievement asks for it while signed out.
    if (!social.IsAuthenticated()) {
        // The callback keeps copies of the arguments and runs the whole method again once signed
        // in. It tests the sign-in state first, so a refused sign-in does not ask again in a loop.
        social.Authenticate([achievementId, progress](bool) {
            // The instance may have been replaced while the sign-in was pending.
            if (engine::SocialService::Instance().IsAuthenticated() && Slot()) {
                Slot()->UnlockAchievement(achievementId, progress);
            }
        });
        return;
    }
    const std::string key = ACHIEVEMENT_PREFSKEY_PREFIX + name;
    auto& prefs = Prefs::Instance();
    if (prefs.GetBool(key, false)) {
        return;
    }
    const std::string id = GetAchievementIdString(achievementId);
    // The service's answer changes nothing: a rejected report is not retried.
    social.ReportAchievementProgress(id, progress, nullptr);
    if (progress >= 100.0) {
        AnalyticsManager::Instance().OnAchievement(id);
        prefs.SetBool(key, true);
    }
}

void AchievementsManager::ShowAchievementsUI() {
    engine::SocialService::Instance().ShowAchievementsScreen();
}

void AchievementsManager::ForceUnlockLostAndFound() {
    UnlockAchievement(AchievementId::LostAndFound, 100.0);
}

void AchievementsManager::OnLevelCompleted(int levelID) {
    // Relies on BeatFloor01 to BeatFloor05 having consecutive values: level 3 gives 1 + 3 - 1 = 3,
    // which is BeatFloor03. Levels other than 1 to 5 and 99 unlock nothing here.
    if (levelID >= 1 && levelID <= 5) {
        UnlockAchievement(
            static_cast<AchievementId>(static_cast<int>(AchievementId::BeatFloor01) + levelID - 1),
            100.0);
    } else if (levelID == 99) {
        UnlockAchievement(AchievementId::BeatFloor99, 100.0);
    }
}

void AchievementsManager::OnDefeatBoss(const std::string& bossName) {
    for (const auto& boss : BOSS_ACHIEVEMENTS) {
        if (bossName == boss.sceneName) {
            UnlockAchievement(boss.id, 100.0);
            return;
        }
    }
    engine::Log::Warning("Achievements: no achievement for the boss \"" + bossName + "\"");
}

void AchievementsManager::OnNewGame(GameType gameType) {
    auto& prefs = Prefs::Instance();
    const std::string prefix = GameProgression::GAME_MODE_PLAYED_AT_LEAST_ONCE_PREFIX;
    prefs.SetBool(prefix + GameTypeName(gameType), true);
    // The mode just started is already stored, so the game that completes the set unlocks the
    // achievement at once. One unplayed mode is enough to stop.
    for (GameType type : ALL_GAME_TYPES) {
        if (!prefs.GetBool(prefix + GameTypeName(type), false)) {
            return;
        }
    }
    UnlockAchievement(AchievementId::CuriousKid, 100.0);
}

void AchievementsManager::OnGameSceneLoaded() {
    roomScene.Reset();
    if (auto* scene = engine::GameObject::Find(SCENE_OBJECT_NAME)) {
        // The provider is looked up by its interface but held as a Component; CurrentRoomFacts
        // casts it back. Without a provider the cast of null gives null, and the room has no
        // facts.
        roomScene = dynamic_cast<engine::Component*>(scene->GetComponent<RoomFactsProvider>());
    }
    sceneOpen = true;
    newDoorCount = 0;
    // Rooms below the furthest one reached in the profile are not new, so counting starts from
    // there.
    maxRoomID = GameProgression::Instance().CurrentGameInfo().MaxRoomReached;
}

void AchievementsManager::OnGameSceneDestroyed() {
    roomScene.Reset();
    sceneOpen = false;
}

std::optional<AchievementsManager::RoomFacts> AchievementsManager::CurrentRoomFacts() const {
    // Comes before both sources: outside a game scene even a roomFactsSource that is set is not
    // asked.
    if (!sceneOpen) {
        return std::nullopt;
    }
    // When set, this function takes the place of the scene's provider.
    if (roomFactsSource) {
        return roomFactsSource();
    }
    const auto* provider = dynamic_cast<const RoomFactsProvider*>(roomScene.Get());
    if (provider == nullptr) {
        return std::nullopt;
    }
    return provider->CurrentRoomFacts();
}

// One door feeds three separate rules: the run of new doors, the timed bursts and the room count
// of the infinite mode. Only the first needs the room facts, so the other two work without them.
void AchievementsManager::OnCorrectDoorSelected(Door /*door*/, int roomID) {
    auto& progression = GameProgression::Instance();
    const auto facts = CurrentRoomFacts();
    // Only the furthest level of the profile, past the furthest room reached, has new doors.
    const bool onFurthestLevel =
        facts && facts->levelId && *facts->levelId == progression.CurrentGameInfo().MaxLevelId;
    // With maxRoomID at 12, room 11 is passed over, while room 12 counts and moves the mark to 13,
    // so the same room does not count twice.
    if (onFurthestLevel && roomID >= maxRoomID) {
        maxRoomID = roomID + 1;
        if (++newDoorCount >= ON_A_ROLL_DOORS) {
            UnlockAchievement(AchievementId::OnARoll, 100.0);
        }
    }

    // Times are kept oldest first, and the oldest is dropped once the limit is passed.
    openDoorTimes.push_back(engine::Time::TimeSinceStart());
    if (openDoorTimes.size() > MAX_OPEN_DOOR_TIMES) {
        openDoorTimes.pop_front();
    }
    const std::size_t n = openDoorTimes.size();
    // Compares the newest door with the one 19 before it: index 0 when 20 times are held, index 1
    // when 21 are. Doors at 3.0 s and 12.5 s span 9.5 s and pass. Testing n first keeps the
    // unsigned subtraction from wrapping.
    if (n >= static_cast<std::size_t>(SOUND_DOORS) &&
        openDoorTimes.back() - openDoorTimes[n - SOUND_DOORS] <= SOUND_SECONDS) {
        UnlockAchievement(AchievementId::FasterThanSound, 100.0);
    }
    if (n == MAX_OPEN_DOOR_TIMES && openDoorTimes.back() - openDoorTimes.front() <= LIGHT_SECONDS) {
        UnlockAchievement(AchievementId::FasterThanLight, 100.0);
    }

    if (progression.IsInfiniteMode()) {
        // Room numbers count from 0 here: the door of room 99 makes 100 rooms and meets the first
        // rule. Later doors meet it again, and the stored key then ends the call early.
        const int rooms = roomID + 1;
        for (const auto& rule : INFINITE_ACHIEVEMENTS) {
            if (rooms >= rule.rooms) {
                UnlockAchievement(rule.id, 100.0);
            }
        }
    }
}

void AchievementsManager::OnWrongDoorSelected() {
    // One wrong door breaks a burst, so the doors within it must be correct without a gap. The run
    // of new doors is not touched here; OnDidozAfraid resets that.
    openDoorTimes.clear();
}

// Counts distinct names: each has its own flag under keyPrefix, and the number of them is kept
// under countKey. With 4 stored, a new name returns 5, and the same name again still returns 5.
int AchievementsManager::NoteSeen(const std::string& name, const char* keyPrefix,
                                  const char* countKey) {
    auto& prefs = Prefs::Instance();
    // The upper bound is one below the largest int, which leaves room for the increment below.
    int count = StoredRange::Int(prefs, countKey, 0, 0, std::numeric_limits<int>::max() - 1);
    // A room without the object has no name; it is not one more thing seen.
    if (name.empty()) {
        return count;
    }
    const std::string key = keyPrefix + name;
    if (!prefs.GetBool(key, false)) {
        prefs.SetBool(key, true);
        prefs.SetInt(countKey, ++count);
    }
    return count;
}

void AchievementsManager::ReportSeen(AchievementId achievementId, int seenCount, int total) {
    // Keeps the division below away from a zero or negative total.
    if (total <= 0) {
        engine::Log::Warning(std::string("Achievements: no room table to measure ") +
                             AchievementName(achievementId) + " against");
        return;
    }
    // Counts kept from a build with more entries must not report past complete.
    const float progress =
        std::min(100.0f, static_cast<float>(seenCount) / static_cast<float>(total) * 100.0f);
    // 12 seen of 48 gives 25, a partial report; 48 of 48 gives exactly 100, which marks the
    // achievement as done.
    UnlockAchievement(achievementId, progress);
}

void AchievementsManager::OnCurrentRoomTransitionCompleted(int /*roomID*/) {
    const auto facts = CurrentRoomFacts();
    if (!facts) {
        engine::Log::Warning("Achievements: a room transition without a room scene");
        return;
    }
    // A decoration seen before leaves the count as it was, yet the same progress is reported again
    // until the achievement is marked.
    const int seen = NoteSeen(facts->decorationName, SEEN_DECORATION_PREFSKEY_PREFIX,
                              DECORATIONS_SEEN_COUNT_PREFSKEY);
    ReportSeen(AchievementId::GotADegreeInInteriorDesign, seen, facts->decorationCount);
}

void AchievementsManager::OnDidozAfraid() {
    const auto facts = CurrentRoomFacts();
    if (facts) {
        const int seen = NoteSeen(facts->wrongDoorName, SEEN_WRONG_DOOR_PREFSKEY_PREFIX,
                                  WRONG_DOORS_SEEN_COUNT_PREFSKEY);
        ReportSeen(AchievementId::TheMonstersUnderTheBed, seen, facts->wrongDoorCount);
    } else {
        engine::Log::Warning("Achievements: a scare without a room scene");
    }
    // A scare ends the run of new doors, whether or not the room's facts could be read.
    newDoorCount = 0;
}

} // namespace doorsworth
