#include "engine/analytics/FileAnalyticsService.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <utility>

namespace engine {

namespace {

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void AppendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char number[32];
    std::snprintf(number, sizeof number, "%.9g", value);
    out += number;
}

struct ValueWriter {
    std::string& out;
    void operator()(int value) const { out += std::to_string(value); }
    void operator()(float value) const { AppendJsonNumber(out, value); }
    void operator()(const std::string& value) const { AppendJsonString(out, value); }
};

} // namespace

FileAnalyticsService::FileAnalyticsService() : maxBytes(DEFAULT_MAX_BYTES) {}

FileAnalyticsService::FileAnalyticsService(std::filesystem::path folder, std::uintmax_t maxBytes)
    : folder(std::move(folder)), maxBytes(maxBytes) {}

std::string FileAnalyticsService::FormatLine(std::string_view name, int session, double time,
                                             const AnalyticsParameters& parameters) {
    std::string line = "{\"event\":";
    AppendJsonString(line, name);
    line += ",\"session\":" + std::to_string(session) + ",\"time\":";
    AppendJsonNumber(line, time);
    line += ",\"params\":{";
    bool first = true;
    for (const auto& [key, value] : parameters) {
        if (!first) {
            line += ',';
        }
        first = false;
        AppendJsonString(line, key);
        line += ':';
        std::visit(ValueWriter{line}, value);
    }
    line += "}}\n";
    return line;
}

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
    if (!error && size > 0 && size + line.size() > maxBytes) {
        std::filesystem::rename(path, dir / OLD_FILE_NAME, error);
    }
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file << line;
    file.flush();
    if (!file && !warned) {
        warned = true;
        Log::Warning("Analytics: cannot write " + path.string() + "; events are dropped");
    }
}

} // namespace engine
