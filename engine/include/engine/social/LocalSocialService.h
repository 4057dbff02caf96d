#pragma once

#include "engine/social/SocialService.h"

#include <filesystem>
#include <functional>
#include <map>

namespace engine {

// A social service without a network: the local player is always signed in, and what is
// reported is kept in a text file in the data folder (the best progress per achievement, the
// best score per leaderboard) and logged. The screens only log what they would show.
//
// File lines: "achievement<TAB>id<TAB>progress[<TAB>unlocked at]" and "score<TAB>id<TAB>value";
// the unlock time (seconds since 1970) is written once the progress first reaches 100. Lines
// that do not parse are skipped with a warning so that a damaged file never stops the game.
class LocalSocialService : public SocialService {
public:
    static constexpr const char* FILE_NAME = "social.txt";

    // Reads the file from `folder`, by default the data folder.
    LocalSocialService();
    explicit LocalSocialService(std::filesystem::path folder);

    // Where unlock times come from: the system clock unless a test sets one.
    using Clock = std::function<std::int64_t()>;
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    void Authenticate(ResultCallback callback) override;
    bool IsAuthenticated() const override { return true; }
    void ReportAchievementProgress(const std::string& achievementId, double progress,
                                   ResultCallback callback) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score,
                     ResultCallback callback) override;
    void ShowAchievementsScreen() override;
    void ShowLeaderboardScreen() override;
    std::map<std::string, AchievementStatus> AchievementStatuses() const override {
        return achievements;
    }

    const std::map<std::string, AchievementStatus>& Achievements() const { return achievements; }
    const std::map<std::string, std::int64_t>& Scores() const { return scores; }

private:
    void Load();
    bool Save() const;
    static bool ValidId(const std::string& id);

    std::filesystem::path file;
    std::map<std::string, AchievementStatus> achievements;
    Clock clock_;
    std::map<std::string, std::int64_t> scores;
};

} // namespace engine
