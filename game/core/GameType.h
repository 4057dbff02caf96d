#pragma once

namespace doorsworth {

// What kind of game is started or continued; names leaderboards and analytics labels. The
// progression keeps the current mode as two flags, not as this value.
enum class GameType {
    CampaignMode = 0,
    InfiniteMode = 1,
    Challenge1Min = 2,
    Challenge3Min = 3,
    Challenge5Min = 4,
};

// The enumerator's name ("CampaignMode", ...), for logs and labels; "" for a value out of range.
constexpr const char* GameTypeName(GameType type) {
    switch (type) {
    case GameType::CampaignMode:
        return "CampaignMode";
    case GameType::InfiniteMode:
        return "InfiniteMode";
    case GameType::Challenge1Min:
        return "Challenge1Min";
    case GameType::Challenge3Min:
        return "Challenge3Min";
    case GameType::Challenge5Min:
        return "Challenge5Min";
    }
    return "";
}

} // namespace doorsworth
