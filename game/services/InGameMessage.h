#pragma once

#include <engine/routine/Routine.h>

#include <cstddef>
#include <functional>
#include <string>

namespace doorsworth {

// Short texts from the game's web server for the main menu: at most once a day of the year, a
// manifest lists messages by path, and the first one not shown before is fetched and handed to
// the caller. Everything fails quietly for the player; each failure is one log line.
//
// The server is a setting: DOORSWORTH_MESSAGE_SERVER in the environment (for example
// "https://127.0.0.1:8443"), else the build option of the same name; with neither, no check
// happens. DOORSWORTH_CA_FILE may name a certificate authority trusted besides the system's.
// Requests run off the main thread (engine::HttpsGet) and the routine looks at them once a
// frame. Main thread only.
class InGameMessage {
public:
    static constexpr const char* SERVER_FOLDER = "/doorsworth";
    static constexpr const char* MANIFEST = "/InGameMessageManifest";
    static constexpr const char* DISPLAYED_MESSAGE_KEY_PREFIX = "InGameMessage_";
    static constexpr const char* IN_GAME_MESSAGE_LAST_CHECK_KEY = "InGameMessageLastCheck";
    static constexpr const char* SERVER_VARIABLE = "DOORSWORTH_MESSAGE_SERVER";
    static constexpr const char* CA_FILE_VARIABLE = "DOORSWORTH_CA_FILE";
    static constexpr std::size_t MAX_MANIFEST_BYTES = 64 * 1024;
    static constexpr std::size_t MAX_MESSAGE_BYTES = 4 * 1024;
    static constexpr long CONNECT_TIMEOUT_MS = 5000;
    static constexpr long TOTAL_TIMEOUT_MS = 10000;

    using Callback = std::function<void(const std::string& message)>;

    // The server's https base address followed by "/doorsworth"; empty when no server is set
    // or the one set is not an https address.
    static std::string SERVER_URL();

    // The day's check, for a component to run as its routine (it ends with the component):
    // 1. today = the local day of the year; stop if "InGameMessageLastCheck" holds it;
    // 2. store today there, before any request, so a failed check is not repeated that day;
    // 3. fetch the manifest; stop if that fails or it is empty;
    // 4. for each plain-path line not marked "InGameMessage_" + line: fetch it; a message that
    //    arrives as showable text goes to `callback` (when set), is marked, and ends the check;
    //    anything else moves on to the next line.
    static engine::Routine GetNextMessageToDisplay(Callback callback);
};

} // namespace doorsworth
