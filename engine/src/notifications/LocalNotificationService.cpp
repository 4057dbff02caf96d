/*
 * Records scheduled notifications in a text file, one line each, and logs them. Schedule reads the
 * file, adds a line and passes the whole text to Write, which replaces the contents; ClearAll does
 * the same with empty text. File errors are logged as warnings and not passed on to the caller.
 */
#include "engine/notifications/LocalNotificationService.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/LocalFileSystem.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {

// One line per notification, whatever the text holds.
std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    return text;
}

} // namespace

// A folder set on the service wins over the platform's data folder.
std::filesystem::path LocalNotificationService::File() const {
    return (folder_ ? *folder_ : Platform::DataFolder() / "Notifications") / FILE_NAME;
}

void LocalNotificationService::Schedule(const std::string& message, const std::tm& fireDate) {
    const std::string date = FormatDate(fireDate);
    Log::Plain("Notifications: scheduled for " + date + ": " + OneLine(message));
    std::string before;
    try {
        before = LocalFileSystem::Instance().ReadFile(File()).value_or("");
    } catch (const std::exception& error) {
        Log::Warning("Notifications: cannot read " + File().string() + ": " + error.what());
    }
    // OneLine has turned tabs in the message into spaces, so the tab after the date is the one
    // separator on the line.
    Write(before + date + "\t" + OneLine(message) + "\n");
}

void LocalNotificationService::ClearAll() {
    Write("");
}

void LocalNotificationService::Write(const std::string& contents) {
    const std::filesystem::path file = File();
    try {
        LocalFileSystem& files = LocalFileSystem::Instance();
        files.CreateDirectories(file.parent_path());
        AtomicFile::Write(files, file, contents);
    } catch (const std::exception& error) {
        Log::Warning("Notifications: cannot write " + file.string() + ": " + error.what());
    }
}

} // namespace engine
