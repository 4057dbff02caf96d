/*
 * Keeps achievements and best scores for a local player in two maps, backed by one tab-separated
 * text file. The constructor loads the file into the maps; each accepted report updates a map,
 * rewrites the whole file from both maps and then hands the outcome to its callback before
 * returning. Progress and scores only go up through reports. The two screens merely list the maps
 * in the log.
 */
#include "engine/social/LocalSocialService.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <locale>
#include <sstream>
#include <string_view>
#include <system_error>

namespace engine {

namespace {
constexpr std::string_view ACHIEVEMENT_TAG = "achievement";
constexpr std::string_view SCORE_TAG = "score";
// "progress" or "progress<TAB>unlocked at"; an unlock time only counts beside a complete
// progress.
bool ParseAchievement(const std::string& value, SocialService::AchievementStatus& status) {
    // "100<TAB>1700000000" gives a complete achievement with its time; "40<TAB>1700000000" keeps
    // the 40 and drops the time; "100<TAB>" is refused, as the tab promises a number.
    const auto tab = value.find('\t');
    double progress = 0.0;
    // The classic locale keeps the decimal point whatever the C locale is.
    std::istringstream number(value.substr(0, tab));
    number.imbue(std::locale::classic());
    // The peek refuses trailing text such as "50x". Non-finite values must go before the clamp,
    // which would pass NaN through.
    if (!(number >> progress) || number.peek() != EOF || !std::isfinite(progress)) {
        return false;
    }
    // Written before the time is checked, so after a false return `status` may be half filled and
    // the caller must discard it.
    status.progress = std::clamp(progress, 0.0, 100.0);
    status.unlockedAt.reset();
    if (tab != std::string::npos) {
        const char* begin = value.data() + tab + 1;
        const char* end = value.data() + value.size();
        std::int64_t at = 0;
        const auto [ptr, ec] = std::from_chars(begin, end, at);
        if (ec != std::errc() || ptr != end || at < 0) {
            return false;
        }
        if (status.progress >= 100.0) {
            status.unlockedAt = at;
        }
    }
    return true;
}

} // namespace

LocalSocialService::LocalSocialService() : LocalSocialService(Platform::DataFolder()) {}

// Loads at once, so reports made later are compared with what earlier runs stored.
LocalSocialService::LocalSocialService(std::filesystem::path folder)
    : file(std::move(folder) / FILE_NAME) {
    Load();
}

// Succeeds without any sign-in step, and the callback runs inside this call.
void LocalSocialService::Authenticate(ResultCallback callback) {
    Log::Plain("Social: the local player is signed in");
    if (callback) {
        callback(true);
    }
}

// Ids become one field of a tab-separated line, so tabs, line breaks and other control bytes
// would corrupt the file.
bool LocalSocialService::ValidId(const std::string& id) {
    if (id.empty()) {
        return false;
    }
    // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative where char is signed and get
    // refused as control bytes.
    for (unsigned char c : id) {
        if (c < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

void LocalSocialService::ReportAchievementProgress(const std::string& achievementId,
                                                   double progress, ResultCallback callback) {
    if (!ValidId(achievementId) || !std::isfinite(progress)) {
        Log::Warning("Social: refused an achievement report with a bad id or progress");
        if (callback) {
            callback(false);
        }
        return;
    }
    const double clamped = std::clamp(progress, 0.0, 100.0);
    Log::Plain("Social: achievement " + achievementId + " at " + std::to_string(clamped));
    // The first report of an id creates its entry.
    AchievementStatus& status = achievements[achievementId];
    // A lower report changes nothing: 60 followed by 40 stays 60.
    status.progress = std::max(status.progress, clamped);
    // The time is set once and kept by later reports. An entry loaded as complete but without a
    // time gets one at its next report.
    if (status.progress >= 100.0 && !status.unlockedAt) {
        status.unlockedAt = clock_ ? clock_()
                                   : std::chrono::duration_cast<std::chrono::seconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count();
    }
    // The map keeps the new value even when saving fails; false means that the file is behind, and
    // the next successful save catches it up.
    const bool saved = Save();
    if (callback) {
        callback(saved);
    }
}

void LocalSocialService::ReportScore(const std::string& leaderboardId, std::int64_t score,
                                     ResultCallback callback) {
    if (!ValidId(leaderboardId)) {
        Log::Warning("Social: refused a score report with a bad leaderboard id");
        if (callback) {
            callback(false);
        }
        return;
    }
    Log::Plain("Social: score " + std::to_string(score) + " on " + leaderboardId);
    // The first score is stored whatever its sign; after that only a higher one replaces it, so
    // 100 followed by 80 stays 100. The file is rewritten either way.
    auto [it, added] = scores.try_emplace(leaderboardId, score);
    if (!added && score > it->second) {
        it->second = score;
    }
    const bool saved = Save();
    if (callback) {
        callback(saved);
    }
}

void LocalSocialService::ShowAchievementsScreen() {
    Log::Plain("Social: achievements screen (" + std::to_string(achievements.size()) +
               " reported)");
    for (const auto& [id, status] : achievements) {
        Log::Plain("  " + id + ": " + std::to_string(status.progress));
    }
}

void LocalSocialService::ShowLeaderboardScreen() {
    Log::Plain("Social: leaderboard screen (" + std::to_string(scores.size()) + " boards)");
    for (const auto& [id, score] : scores) {
        Log::Plain("  " + id + ": " + std::to_string(score));
    }
}

void LocalSocialService::Load() {
    std::ifstream in(file);
    // No file to read is a normal start with empty maps, so nothing is logged.
    if (!in) {
        return;
    }
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        const auto first = line.find('\t');
        // Only the first two tabs split the line, so the value may hold a tab of its own:
        // "achievement<TAB>win<TAB>100<TAB>1700000000" has the id "win" and the value
        // "100<TAB>1700000000".
        const auto second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) {
            Log::Warning("Social: skipped line " + std::to_string(lineNumber) + " of " +
                         file.string());
            continue;
        }
        // A view into `line`, good until the next getline.
        const std::string_view tag(line.data(), first);
        std::string id = line.substr(first + 1, second - first - 1);
        const std::string value = line.substr(second + 1);
        const char* begin = value.data();
        const char* end = begin + value.size();
        bool ok = ValidId(id);
        if (ok && tag == ACHIEVEMENT_TAG) {
            AchievementStatus status;
            ok = ParseAchievement(value, status);
            if (ok) {
                // When an id appears twice the later line wins, without the comparison that
                // reports make; scores behave the same.
                achievements[std::move(id)] = status;
            }
        } else if (ok && tag == SCORE_TAG) {
            std::int64_t score = 0;
            const auto [ptr, ec] = std::from_chars(begin, end, score);
            // The whole value must be one integer that fits 64 bits; "12x" and an overflowing
            // number are both skipped.
            ok = ec == std::errc() && ptr == end;
            if (ok) {
                scores[std::move(id)] = score;
            }
        } else {
            ok = false;
        }
        if (!ok) {
            // A skipped line never reaches the maps, so the next successful save leaves it out of
            // the file.
            Log::Warning("Social: skipped line " + std::to_string(lineNumber) + " of " +
                         file.string());
        }
    }
}

bool LocalSocialService::Save() const {
    std::error_code ec;
    // The error is not checked here: without the folder the stream below cannot open, and that is
    // reported.
    std::filesystem::create_directories(file.parent_path(), ec);
    // Written beside the file and renamed over it, so a crash mid-write keeps the old file.
    const auto temporary = std::filesystem::path(file).concat(".tmp");
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::trunc);
        // The classic locale writes a plain decimal point and no digit grouping, which the parsers
        // in Load depend on.
        out.imbue(std::locale::classic());
        // Seventeen significant digits bring a double back exactly: 33.3 is written as
        // 33.299999999999997 and reads as the same value.
        out.precision(17);
        for (const auto& [id, status] : achievements) {
            out << ACHIEVEMENT_TAG << '\t' << id << '\t' << status.progress;
            if (status.unlockedAt) {
                out << '\t' << *status.unlockedAt;
            }
            out << '\n';
        }
        for (const auto& [id, score] : scores) {
            out << SCORE_TAG << '\t' << id << '\t' << score << '\n';
        }
        // Pushes buffered output out first, so that a full disk shows in the check below and not
        // after the old file has been replaced.
        out.flush();
        if (!out) {
            Log::Warning("Social: could not write " + temporary.string());
            return false;
        }
    }
    // Sets `ec` afresh, clearing it on success, so an error left by the folder creation does not
    // count.
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        Log::Warning("Social: could not replace " + file.string() + ": " + ec.message());
        return false;
    }
    return true;
}

} // namespace engine
