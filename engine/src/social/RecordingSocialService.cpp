/*
 * Records the sign-ins and reports it is given and answers them with outcomes preset in its
 * fields. Reports are answered at once, while sign-in callbacks wait until AnswerSignIns runs,
 * which Authenticate calls itself when `answerAtOnce` is set.
 */
#include "engine/social/RecordingSocialService.h"

#include <utility>

namespace engine {

void RecordingSocialService::Authenticate(ResultCallback callback) {
    ++signInRequests;
    waiting.push_back(std::move(callback));
    if (answerAtOnce) {
        AnswerSignIns(signInSucceeds);
    }
}

void RecordingSocialService::AnswerSignIns(bool success) {
    if (success) {
        // Set before the callbacks run, so they already see the new state; a failed answer does
        // not clear it.
        signedIn = true;
    }
    // A callback may ask for another sign-in; that one waits for the next answer.
    auto answering = std::exchange(waiting, {});
    for (auto& callback : answering) {
        if (callback) {
            callback(success);
        }
    }
}

void RecordingSocialService::ReportAchievementProgress(const std::string& achievementId,
                                                       double progress, ResultCallback callback) {
    progressReports.push_back({achievementId, progress});
    if (callback) {
        callback(reportsSucceed);
    }
}

void RecordingSocialService::ReportScore(const std::string& leaderboardId, std::int64_t score,
                                         ResultCallback callback) {
    scoreReports.push_back({leaderboardId, score});
    if (callback) {
        callback(reportsSucceed);
    }
}

} // namespace engine
