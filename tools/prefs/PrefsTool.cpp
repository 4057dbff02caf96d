/*
 * Runs one list, get, set or delete command on the preferences store and turns the outcome into an
 * exit status. Options are taken out of the words first, then the command and its word count are
 * checked, then the save is locked and its checksum tested. Only after that is QwPrefs opened,
 * because opening it can replace a save. Commands that only read stop before that point when the
 * save is missing or fails its check.
 */
#include "PrefsTool.h"

#include "core/QwPrefs.h"
#include "core/SaveFilePair.h"

#include "engine/platform/Platform.h"
#include "engine/storage/LocalFileSystem.h"

#include <charconv>
#include <exception>
#include <ostream>

namespace doorsworth {

namespace {
// The text of packaging/man/doorsworth-prefs.1.
constexpr const char* USAGE =
    "usage: doorsworth-prefs [--saves DIR] COMMAND\n"
    "\n"
    "Reads and edits the game's preferences (prefs.sav and its checksum prefs.md5) through the\n"
    "game's own store, so the checksum stays valid. DIR defaults to the player's save folder,\n"
    "~/.local/share/doorsworth/SavesDir ($XDG_DATA_HOME/doorsworth/SavesDir when set).\n"
    "\n"
    "commands:\n"
    "  list                         every key and its value, one KEY=VALUE per line\n"
    "  get KEY                      the value of KEY\n"
    "  set KEY TYPE VALUE           store VALUE as TYPE: int, long, float, bool or string\n"
    "  delete KEY                   remove KEY\n"
    "\n"
    "options:\n"
    "  --saves DIR                  the save folder to read and write\n"
    "  --force                      set or delete even in a save that fails its checksum (the\n"
    "                               store then starts empty, as the game's would)\n"
    "  -h, --help                   this text\n"
    "\n"
    "list and get never write. A save that fails its checksum is reported and left as it is.\n"
    "\n"
    "Exit status: 0 on success, 1 when the key is missing, the save fails its checksum or the\n"
    "folder cannot be read or written, 2 for bad arguments or a value that is not of its type.\n";

// Accepts the text only if all of it is one number that fits T. "5x" fails because parsing ends at
// the x, and "3000000000" fails as an int because it is out of range. std::from_chars ignores the
// locale, skips no spaces and takes no plus sign, so a leading one is stepped over here and "+5"
// gives 5.
template <typename T>
bool ParseNumber(const std::string& text, T& value) {
    const char* begin = text.data();
    if (!text.empty() && text.front() == '+') {
        ++begin;
    }
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Returns the status for bad arguments, so that a caller can report and leave in one statement.
int Usage(std::ostream& err, const std::string& message) {
    err << "doorsworth-prefs: " << message << "\n\n" << USAGE;
    return 2;
}

// Stores VALUE with the setter of TYPE; a value that is not of the type is refused before
// anything is written.
int Set(QwPrefs& prefs, const std::string& key, const std::string& type, const std::string& value,
        std::ostream& err) {
    bool saved = false;
    if (type == "int") {
        int number = 0;
        if (!ParseNumber(value, number)) {
            return Usage(err, "not a 32-bit integer: " + value);
        }
        saved = prefs.SetInt(key, number);
    } else if (type == "long") {
        std::int64_t number = 0;
        if (!ParseNumber(value, number)) {
            return Usage(err, "not a 64-bit integer: " + value);
        }
        saved = prefs.SetLong(key, number);
    } else if (type == "float") {
        float number = 0.0f;
        if (!ParseNumber(value, number)) {
            return Usage(err, "not a number: " + value);
        }
        saved = prefs.SetFloat(key, number);
    } else if (type == "bool") {
        // Only these four spellings count; "1" or "TRUE" is refused, not read as false.
        if (value != "true" && value != "false" && value != "True" && value != "False") {
            return Usage(err, "not true or false: " + value);
        }
        saved = prefs.SetBool(key, value == "true" || value == "True");
    } else if (type == "string") {
        saved = prefs.SetString(key, value);
    } else {
        return Usage(err, "unknown type " + type + " (int, long, float, bool or string)");
    }
    // The setters only report that saving failed. SavingDisabled tells a folder held by another
    // program from one that cannot be written; both give status 1.
    if (!saved) {
        err << (prefs.SavingDisabled()
                    ? "doorsworth-prefs: another program (the game?) is using the save folder\n"
                    : "doorsworth-prefs: the save folder cannot be written\n");
        return 1;
    }
    return 0;
}
} // namespace

std::filesystem::path PrefsTool::DefaultSavesFolder() {
    return engine::Platform::DataFolder() / QwPrefs::SAVES_FOLDER_NAME;
}

int PrefsTool::Run(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    // A copy, because the options are erased from it until only the command and its operands
    // remain.
    std::vector<std::string> words = arguments;
    std::filesystem::path saves;
    bool force = false;
    // The index moves on only past a word that is kept, since erasing brings the next word to the
    // same place. "--saves d get k" becomes "get k" with saves set to d. Options may therefore
    // stand anywhere, and a word spelled like one is taken as one even in the place of a key or
    // value.
    for (std::size_t i = 0; i < words.size();) {
        if (words[i] == "--help" || words[i] == "-h") {
            out << USAGE;
            return 0;
        }
        if (words[i] == "--force") {
            force = true;
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (words[i] == "--saves") {
            if (i + 1 == words.size()) {
                return Usage(err, "--saves needs a folder");
            }
            saves = words[i + 1];
            // The end of the range is exclusive, so i + 2 removes the option and its folder.
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i),
                        words.begin() + static_cast<std::ptrdiff_t>(i + 2));
            continue;
        }
        ++i;
    }
    if (words.empty()) {
        return Usage(err, "no command");
    }
    const std::string& command = words[0];
    // The number of words including the command itself: set takes KEY, TYPE and VALUE, which makes
    // 4. Zero marks a command that is not known.
    const std::size_t expected = command == "list"                         ? 1
                                 : command == "get" || command == "delete" ? 2
                                 : command == "set"                        ? 4
                                                                           : 0;
    if (expected == 0) {
        return Usage(err,
                     (command.starts_with('-') ? "unknown option " : "unknown command ") + command);
    }
    // The accesses to words[1] up to words[3] further down rely on this check.
    if (words.size() != expected) {
        return Usage(err, "wrong number of arguments for " + command);
    }
    // An empty folder name given with --saves also ends up here.
    if (saves.empty()) {
        saves = DefaultSavesFolder();
    }

    // The store drops a pair that fails its checksum, as the game would at its next start, and
    // writes a fresh one where there is none: the tool only lets it for a change asked for.
    auto& files = engine::LocalFileSystem::Instance();
    const bool reading = command == "list" || command == "get";
    // Held over the check and the store's own read, so a game or another tool saving at the
    // same moment is never caught between its two renames. The store shares it.
    std::shared_ptr<void> lock;
    try {
        // A folder that does not exist yet is not locked, and lock stays empty.
        if (files.Exists(saves)) {
            lock = SaveFilePair(saves, files).Lock(QwPrefs::LOCK_WAIT);
        }
        const std::filesystem::path saveFile = saves / QwPrefs::SAVE_FILE_NAME;
        // With no save file, get reports the key as missing and list succeeds with no output, both
        // without opening the store. The commands that write go on to it.
        if (!files.Exists(saveFile)) {
            if (command == "get") {
                err << "doorsworth-prefs: no key " << words[1] << "\n";
                return 1;
            }
            if (reading) {
                return 0;
            }
        } else if (!SaveFilePair(saves, files).Load()) {
            err << "doorsworth-prefs: " << saveFile.string()
                << ": checksum mismatch: the game will discard this save\n";
            // Reading stops here even with --force, because opening the store would drop the
            // failing save. With --force, set and delete carry on.
            if (reading || !force) {
                if (!reading) {
                    err << "doorsworth-prefs: left as it is; --force to " << command
                        << " in an empty store\n";
                }
                return 1;
            }
        }
    } catch (const std::exception& error) {
        // Failures thrown while looking for, locking or loading the save become a message and
        // status 1.
        err << "doorsworth-prefs: " << error.what() << "\n";
        return 1;
    }
    // Opened only after the checks above, and while the lock is still held: it stays in scope
    // until Run returns.
    QwPrefs prefs(saves, files);

    if (command == "list") {
        for (const auto& key : prefs.GetKeys()) {
            out << *key << "=" << prefs.GetString(*key, "") << "\n";
        }
        return prefs.LastSaveSucceeded() ? 0 : 1;
    }
    const std::string& key = words[1];
    if (command == "get") {
        // Asked first, because the fallback of GetString could not be told from a key that holds
        // an empty string.
        if (!prefs.HasKey(key)) {
            err << "doorsworth-prefs: no key " << key << "\n";
            return 1;
        }
        out << prefs.GetString(key, "") << "\n";
        return 0;
    }
    if (command == "delete") {
        // A missing key counts as a failure and is reported before the store is asked to delete
        // anything.
        if (!prefs.HasKey(key)) {
            err << "doorsworth-prefs: no key " << key << "\n";
            return 1;
        }
        return prefs.DeleteKey(key) ? 0 : 1;
    }
    return Set(prefs, key, words[2], words[3], err);
}

} // namespace doorsworth
