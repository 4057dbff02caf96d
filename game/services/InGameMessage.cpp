/*
 * Works out the message server's address and runs the day's check as a coroutine, which fetches
 * the manifest and then messages one at a time until one can be shown. Text from the server goes
 * through InGameMessageText before it becomes part of an address, a preference key or a callback's
 * argument. Prefs carries the state from one check to the next: the day of the last check and a
 * mark for each message handed over. The coroutine suspends while a request runs, so the main
 * thread is not held up.
 */
#include "services/InGameMessage.h"

#include "core/GameServices.h"
#include "core/Prefs.h"
#include "services/InGameMessageText.h"

#include <engine/net/HttpsGet.h>
#include <engine/platform/Log.h>
#include <engine/time/Time.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#ifndef DOORSWORTH_MESSAGE_SERVER
#define DOORSWORTH_MESSAGE_SERVER ""
#endif

namespace doorsworth {

namespace {

void Warn(const std::string& text) {
    engine::Log::Warning("InGameMessage: " + text);
}

// What this run has said about its server setting.
struct SettingSaid {
    bool none = false;
    bool notHttps = false;
};
SettingSaid& Said() {
    return GameServices::Current().State().Get<SettingSaid>();
}

// Said once per run: a build without a server is normal, not worth a line per menu visit.
void SayOnce(bool& said, const std::string& text) {
    // The flag belongs to the caller, so each kind of notice is held back separately.
    if (!said) {
        said = true;
        engine::Log::Plain("InGameMessage: " + text);
    }
}

// The environment wins over the built-in value, and a variable that is set but empty counts as not
// set.
std::string Setting(const char* variable, const char* built) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0' ? value : built;
}

engine::HttpsGetOptions Options(std::size_t maxBytes) {
    engine::HttpsGetOptions options;
    options.connectTimeoutMs = InGameMessage::CONNECT_TIMEOUT_MS;
    options.totalTimeoutMs = InGameMessage::TOTAL_TIMEOUT_MS;
    options.maxBodyBytes = maxBytes;
    options.extraCaFile = Setting(InGameMessage::CA_FILE_VARIABLE, "");
    return options;
}

// The manifest's lines that name a message; the others are skipped with one log line for the
// lot, however many a broken manifest holds.
std::vector<std::string> PlainPaths(std::string_view manifest) {
    std::vector<std::string> plain;
    std::size_t skipped = 0;
    std::string first;
    const std::vector<std::string> lines = InGameMessageText::Lines(manifest);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (InGameMessageText::IsPlainPath(lines[index])) {
            // The post-increment counts every skipped line but keeps the text of the first only.
            // The number logged counts the lines that Lines returns, so empty manifest lines are
            // not in it.
            plain.push_back(lines[index]);
        } else if (skipped++ == 0) {
            first = "line " + std::to_string(index + 1) + ": " +
                    InGameMessageText::ForLog(lines[index]);
        }
    }
    if (skipped > 0) {
        Warn(std::to_string(skipped) + " manifest line(s) skipped, not plain paths (the first is " +
             first + ")");
    }
    return plain;
}

// tm_yday starts at 0, so 1 January gives 1 and the last day of a leap year 366. The result is
// never 0, which the check relies on as its default for "no day stored".
int Today() {
    return engine::Time::LocalNow().tm_yday + 1;
}

} // namespace

std::string InGameMessage::SERVER_URL() {
    std::string base = Setting(SERVER_VARIABLE, DOORSWORTH_MESSAGE_SERVER);
    if (base.empty()) {
        SayOnce(Said().none, std::string("no message server is set (") + SERVER_VARIABLE +
                                 "); no messages are fetched");
        return {};
    }
    // rfind with position 0 tests the start of the text only, and the match is case-sensitive. The
    // prefix is 8 characters long, so a size of 8 means that no host follows it.
    if (base.rfind("https://", 0) != 0 || base.size() == 8) {
        SayOnce(Said().notHttps, "the message server " + InGameMessageText::ForLog(base) +
                                     " is not an https address; no messages are fetched");
        return {};
    }
    while (base.back() == '/') {
        base.pop_back();
    }
    return base + SERVER_FOLDER;
}

// The callback is taken by value because a coroutine keeps its own copy of such a parameter, which
// stays valid across the waits.
engine::Routine InGameMessage::GetNextMessageToDisplay(Callback callback) {
    // Comes before the day is stored, so a run without a usable server does not use up that day's
    // check.
    const std::string server = SERVER_URL();
    if (server.empty()) {
        co_return;
    }
    const int today = Today();
    if (Prefs::Instance().GetInt(IN_GAME_MESSAGE_LAST_CHECK_KEY, 0) == today) {
        co_return;
    }
    Prefs::Instance().SetInt(IN_GAME_MESSAGE_LAST_CHECK_KEY, today);

    std::unique_ptr<engine::HttpsGet> manifest =
        engine::HttpsGet::Start(server + MANIFEST, Options(MAX_MANIFEST_BYTES));
    // Capturing the local by reference is sound here, since it lives in the coroutine's frame and
    // outlasts the suspension.
    co_await engine::WaitUntil([&manifest] { return manifest->Done(); });
    if (manifest->GetStatus() != engine::HttpsGet::Status::Succeeded) {
        Warn("the manifest did not come: " + manifest->Error());
        co_return;
    }
    if (manifest->Body().empty()) {
        Warn("the manifest is empty");
        co_return;
    }

    const std::vector<std::string> lines = PlainPaths(manifest->Body());
    // PlainPaths returned copies, so the manifest's request can go before the messages are
    // fetched.
    manifest.reset();
    for (const std::string& line : lines) {
        const std::string key = DISPLAYED_MESSAGE_KEY_PREFIX + line;
        if (Prefs::Instance().GetBool(key, false)) {
            continue;
        }
        std::unique_ptr<engine::HttpsGet> message =
            engine::HttpsGet::Start(server + line, Options(MAX_MESSAGE_BYTES));
        co_await engine::WaitUntil([&message] { return message->Done(); });
        const std::string where = "the message " + InGameMessageText::ForLog(line);
        // A message that fails here or in the tests below is not marked, so a later day's check
        // tries it again.
        if (message->GetStatus() != engine::HttpsGet::Status::Succeeded) {
            Warn(where + " did not come: " + message->Error());
            continue;
        }
        if (message->Body().empty()) {
            Warn(where + " is empty");
            continue;
        }
        if (!InGameMessageText::IsShowableText(message->Body())) {
            Warn(where + " is not UTF-8 text without control characters; not shown");
            continue;
        }
        if (callback) {
            callback(message->Body());
        }
        // The mark depends on the path and not on the text: new text under a path already marked
        // is not shown, so a new message needs a new path. It is set even when there is no
        // callback.
        Prefs::Instance().SetBool(key, true);
        co_return;
    }
}

} // namespace doorsworth
