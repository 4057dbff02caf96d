#pragma once

namespace doorsworth {

// The game's achievements. The names are what the social service knows them by on every
// platform but Android, and they make the "Achievement_" preference keys.
enum class AchievementId {
    None = 0,
    BeatFloor01 = 1,
    BeatFloor02 = 2,
    BeatFloor03 = 3,
    BeatFloor04 = 4,
    BeatFloor05 = 5,
    BeatFloor99 = 6,
    BeatBossSkull = 7,
    BeatBossKnight = 8,
    BeatBossBear = 9,
    BeatBossButler = 10,
    BeatBossMaestro = 11,
    BeatBossTwin = 12,
    LostAndFound = 13,
    CuriousKid = 14,
    OnARoll = 15,
    TheMonstersUnderTheBed = 16,
    GotADegreeInInteriorDesign = 17,
    MansionApprentice = 18,
    MansionLord = 19,
    MansionKing = 20,
    FasterThanSound = 21,
    FasterThanLight = 22,
};

// The enumerator's name ("BeatFloor01", ...); "" for a value out of range.
const char* AchievementName(AchievementId id);

} // namespace doorsworth
