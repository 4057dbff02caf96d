/*
 * Writes analytics events as JSON, each ended by a newline, to a file that grows until a size
 * limit. StartSession and SendEvent format the event with the session number and unscaled time,
 * then hand it to Append, which makes the folder, moves a full file aside and writes. The file is
 * opened and closed for each event.
 */
#include "engine/analytics/FileAnalyticsService.h"

#include "engine/data/JsonWriter.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"

#include <fstream>
#include <system_error>
#include <utility>

namespace engine {

namespace {

struct ValueToJson {
    JsonDocument operator()(int value) const { return value; }
    JsonDocument operator()(float value) const { return JsonFloat(value); }
    JsonDocument operator()(const std::string& value) const { return value; }
};

} // namespace

FileAnalyticsService::FileAnalyticsService() : maxBytes(DEFAULT_MAX_BYTES) {}

FileAnalyticsService::FileAnalyticsService(std::filesystem::path folder, std::uintmax_t maxBytes)
    : folder(std::move(folder)), maxBytes(maxBytes) {}

std::string FileAnalyticsService::FormatLine(std::string_view name, int session, double time,
                                             const AnalyticsParameters& parameters) {
    JsonDocument params = JsonDocument::object();
    for (const auto& [key, value] : parameters) {
        params[key] = std::visit(ValueToJson{}, value);
    }
    JsonDocument line;
    line["event"] = name;
    line["session"] = session;
    line["time"] = JsonNumber(time);
    line["params"] = std::move(params);
    return WriteJson(line) + "\n";
}

// The number is raised first, so the start event already carries the new session.
void FileAnalyticsService::StartSession() {
    ++session;
    Append(FormatLine("Session Start", session, Time::UnscaledTimeSinceStart(), {}));
}

void FileAnalyticsService::SendEvent(std::string_view name, const AnalyticsParameters& parameters) {
    Append(FormatLine(name, session, Time::UnscaledTimeSinceStart(), parameters));
}

std::filesystem::path FileAnalyticsService::Folder() const {
    return folder ? *folder : Platform::DataFolder() / "Analytics";
}

void FileAnalyticsService::Append(const std::string& line) {
    const std::filesystem::path dir = Folder();
    const std::filesystem::path path = dir / FILE_NAME;
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // With a limit of 100, 90 bytes and a line of 20 make 110, so the file is renamed, replacing
    // the older one. A missing file sets the error and skips this; an empty file takes even a line
    // above the limit.
    if (!error && size > 0 && size + line.size() > maxBytes) {
        std::filesystem::rename(path, dir / OLD_FILE_NAME, error);
    }
    // Binary mode keeps the newline one byte, so the size check counts what is written.
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file << line;
    file.flush();
    if (!file && !warned) {
        warned = true;
        Log::Warning("Analytics: cannot write " + path.string() + "; events are dropped");
    }
}

} // namespace engine
