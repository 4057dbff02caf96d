#pragma once

#include "engine/social/SocialService.h"

#include <filesystem>
#include <map>

namespace engine {

// A social service without a network: the local player is always signed in, and what is
// reported is kept in a text file in the data folder (the best progress per achievement, the
// best score per leaderboard) and logged. The screens only log what they would show.
//
// File lines: "achievement<TAB>id<TAB>progress" and "score<TAB>id<TAB>value". Lines that do not
// parse are skipped with a warning so that a damaged file never stops the game.
class LocalSocialService : public SocialService {
public:
    static constexpr const char* FILE_NAME = "social.txt";

    // Reads the file from `folder`, by default the data folder.
    LocalSocialService();
    explicit LocalSocialService(std::filesystem::path folder);

    void Authenticate(ResultCallback callback) override;
    bool IsAuthenticated() const override { return true; }
    void ReportAchievementProgress(const std::string& achievementId, double progress,
                                   ResultCallback callback) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score,
                     ResultCallback callback) override;
    void ShowAchievementsScreen() override;
    void ShowLeaderboardScreen() override;

    const std::map<std::string, double>& Achievements() const { return achievements; }
    const std::map<std::string, std::int64_t>& Scores() const { return scores; }

private:
    void Load();
    bool Save() const;
    static bool ValidId(const std::string& id);

    std::filesystem::path file;
    std::map<std::string, double> achievements;
    std::map<std::string, std::int64_t> scores;
};

} // namespace engine
