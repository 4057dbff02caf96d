#pragma once

#include "engine/social/SocialService.h"

#include <vector>

namespace engine {

// A stand-in for tests: records every request and answers sign-ins as told. With
// answerAtOnce a sign-in is answered inside Authenticate with signInSucceeds; otherwise it
// waits until AnswerSignIns.
class RecordingSocialService : public SocialService {
public:
    struct ProgressReport {
        std::string id;
        double progress;
    };
    struct ScoreReport {
        std::string id;
        std::int64_t score;
    };

    void Authenticate(ResultCallback callback) override;
    bool IsAuthenticated() const override { return signedIn; }
    void ReportAchievementProgress(const std::string& achievementId, double progress,
                                   ResultCallback callback) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score,
                     ResultCallback callback) override;
    void ShowAchievementsScreen() override { ++achievementsScreens; }
    void ShowLeaderboardScreen() override { ++leaderboardScreens; }

    // Answers every waiting sign-in; success signs the player in first.
    void AnswerSignIns(bool success);

    bool signedIn = true;
    bool answerAtOnce = true;
    bool signInSucceeds = true;
    // What the report callbacks are told.
    bool reportsSucceed = true;

    int signInRequests = 0;
    int achievementsScreens = 0;
    int leaderboardScreens = 0;
    std::vector<ProgressReport> progressReports;
    std::vector<ScoreReport> scoreReports;

private:
    std::vector<ResultCallback> waiting;
};

} // namespace engine
