/*
 * Maps achievement ids to their names through a single switch, with an empty string for a value
 * that matches no case. The names are string literals, so the returned pointer stays valid for the
 * whole run and must not be freed.
 */
#include "services/AchievementId.h"

namespace doorsworth {

const char* AchievementName(AchievementId id) {
    // There is no default case, which lets compilers that check enum switches warn when an
    // enumerator has no name here. A new id needs its own case, or it falls through to the empty
    // string.
    switch (id) {
    case AchievementId::None:
        // None has a real name, so testing for an empty result does not detect it; compare the id
        // instead.
        return "None";
    case AchievementId::BeatFloor01:
        return "BeatFloor01";
    case AchievementId::BeatFloor02:
        return "BeatFloor02";
    case AchievementId::BeatFloor03:
        return "BeatFloor03";
    case AchievementId::BeatFloor04:
        return "BeatFloor04";
    case AchievementId::BeatFloor05:
        return "BeatFloor05";
    case AchievementId::BeatFloor99:
        return "BeatFloor99";
    case AchievementId::BeatBossSkull:
        return "BeatBossSkull";
    case AchievementId::BeatBossKnight:
        return "BeatBossKnight";
    case AchievementId::BeatBossBear:
        return "BeatBossBear";
    case AchievementId::BeatBossButler:
        return "BeatBossButler";
    case AchievementId::BeatBossMaestro:
        return "BeatBossMaestro";
    case AchievementId::BeatBossTwin:
        return "BeatBossTwin";
    case AchievementId::LostAndFound:
        return "LostAndFound";
    case AchievementId::CuriousKid:
        return "CuriousKid";
    case AchievementId::OnARoll:
        return "OnARoll";
    case AchievementId::TheMonstersUnderTheBed:
        return "TheMonstersUnderTheBed";
    case AchievementId::GotADegreeInInteriorDesign:
        return "GotADegreeInInteriorDesign";
    case AchievementId::MansionApprentice:
        return "MansionApprentice";
    case AchievementId::MansionLord:
        return "MansionLord";
    case AchievementId::MansionKing:
        return "MansionKing";
    case AchievementId::FasterThanSound:
        return "FasterThanSound";
    case AchievementId::FasterThanLight:
        return "FasterThanLight";
    }
    // Reached when the id equals none of the cases, for instance after a cast from an arbitrary
    // integer. Callers get an empty string, not null, so the result can be used as text without a
    // check.
    return "";
}

} // namespace doorsworth
