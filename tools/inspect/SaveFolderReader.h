#pragma once

#include "SavedGame.h"

#include <filesystem>
#include <optional>
#include <string>

namespace doorsworth::inspect {

struct SaveReadResult {
    std::optional<SavedGame> game;
    // Why the folder gives no game, when it gives none.
    std::string error;
};

// Reads progress from a save folder (the game's "SavesDir") without changing it: the store's
// files are copied into memory and the game's own store and progression load them there, so
// the checksum is checked and leftovers of an interrupted save are taken as the game takes
// them, while nothing in the folder is written, renamed or removed.
//
// While it reads, the reader installs its own preference store and progression and drops both
// afterwards; the next Prefs::Instance() makes the platform's store again.
class SaveFolderReader {
public:
    // Campaign profile `profile` (1 to Constants::NB_PROFILES).
    static SaveReadResult ReadProfile(const std::filesystem::path& folder, int profile);
    // The stored infinite run.
    static SaveReadResult ReadInfiniteRun(const std::filesystem::path& folder);

    // The player's save folder: the data folder's "SavesDir".
    static std::filesystem::path PlayerFolder();
};

} // namespace doorsworth::inspect
