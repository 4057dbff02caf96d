#pragma once

#include "engine/analytics/AnalyticsService.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Keeps analytics on this machine: every event (and every session start) is appended as one JSON
// line to `folder`/"events.jsonl":
//
//     {"event":"Reached Room","session":3,"time":12.5,"params":{"Reached Room":4}}
//
// "session" counts the StartSession calls of this run (0 before the first), "time" is the
// unscaled clock in seconds. When the file would grow past `maxBytes` it is renamed to
// "events.1.jsonl" (replacing the older one), so the folder never holds much more than twice
// `maxBytes`. A folder or file that cannot be written loses the event with a warning, logged
// once per run; the game goes on.
class FileAnalyticsService : public AnalyticsService {
public:
    static constexpr std::uintmax_t DEFAULT_MAX_BYTES = 1024 * 1024;
    static constexpr const char* FILE_NAME = "events.jsonl";
    static constexpr const char* OLD_FILE_NAME = "events.1.jsonl";

    // The default folder is Platform::DataFolder() / "Analytics", looked up at every write so
    // that it follows a redirected data folder.
    FileAnalyticsService();
    explicit FileAnalyticsService(std::filesystem::path folder,
                                  std::uintmax_t maxBytes = DEFAULT_MAX_BYTES);

    void StartSession() override;
    void SendEvent(std::string_view name, const AnalyticsParameters& parameters) override;

    // The JSON line (with its newline) for an event; non-finite floats become null.
    static std::string FormatLine(std::string_view name, int session, double time,
                                  const AnalyticsParameters& parameters);

private:
    void Append(const std::string& line);
    std::filesystem::path Folder() const;

    std::optional<std::filesystem::path> folder;
    std::uintmax_t maxBytes;
    int session = 0;
    bool warned = false;
};

} // namespace engine
