#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// The player's social game service: who the local player is, their achievement progress and
// their leaderboard scores, and the screens that show them. The game talks only to this
// interface; a local service keeps the reports in the data folder, and tests put a recording
// one in its place.
//
// Main thread only. Callbacks run on the main thread, either inside the call or later; a
// caller must not assume which.
class SocialService {
public:
    using ResultCallback = std::function<void(bool success)>;

    // What the service holds of one achievement for the local player.
    struct AchievementStatus {
        double progress = 0.0; // 0 to 100
        // When it reached 100, in seconds since 1970 (UTC); none while it is not complete or
        // when the service does not say.
        std::optional<std::int64_t> unlockedAt;
    };

    // The process-wide service, a LocalSocialService unless one was set.
    static SocialService& Instance();
    // Takes ownership; null goes back to a fresh local service on the next Instance().
    static void SetInstance(std::unique_ptr<SocialService> service);

    virtual ~SocialService() = default;

    // Signs the local player in; the callback (may be empty) learns whether it worked.
    virtual void Authenticate(ResultCallback callback) = 0;
    virtual bool IsAuthenticated() const = 0;
    // Progress from 0 to 100, 100 meaning complete.
    virtual void ReportAchievementProgress(const std::string& achievementId, double progress,
                                           ResultCallback callback) = 0;
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score,
                             ResultCallback callback) = 0;
    virtual void ShowAchievementsScreen() = 0;
    // The achievements the service knows of, by id, for a screen of the game's own; empty
    // when it cannot tell at once (ids never reported are simply absent).
    virtual std::map<std::string, AchievementStatus> AchievementStatuses() const { return {}; }
    virtual void ShowLeaderboardScreen() = 0;
};

} // namespace engine
