#include "SaveFolderReader.h"

#include "core/Prefs.h"
#include "core/QwPrefs.h"
#include "core/SaveFilePair.h"
#include "model/GameProgression.h"

#include "engine/platform/Platform.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/LocalFileSystem.h"
#include "engine/storage/MemoryFileSystem.h"

#include <exception>
#include <functional>
#include <memory>
#include <system_error>

namespace doorsworth::inspect {

namespace fs = std::filesystem;

namespace {
SaveReadResult Fail(std::string message) {
    return {std::nullopt, std::move(message)};
}

// Copies the files the store reads from `folder` into `memory`, under the same paths: the pair
// and the temporaries an interrupted save may have left. Gives why there is nothing to read.
std::string CopyIntoMemory(const fs::path& folder, engine::MemoryFileSystem& memory) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return "no save folder at " + folder.string();
    }
    const fs::path save = folder / QwPrefs::SAVE_FILE_NAME;
    const fs::path checksum = folder / QwPrefs::CHECKSUM_FILE_NAME;
    memory.CreateDirectories(folder);
    for (const fs::path& path : {save, checksum, engine::AtomicFile::TemporaryPath(save),
                                 engine::AtomicFile::TemporaryPath(checksum)}) {
        if (!fs::exists(fs::symlink_status(path, error))) {
            continue;
        }
        // Opening a pipe or a device to read could block or consume it.
        if (!fs::is_regular_file(path, error)) {
            return path.string() + " is not a regular file";
        }
        std::optional<std::string> bytes;
        try {
            bytes = engine::LocalFileSystem::Instance().ReadFile(path);
        } catch (const std::exception& failure) {
            return failure.what();
        }
        if (bytes) {
            memory.WriteFile(path, *bytes);
            memory.SyncFile(path);
        }
    }
    memory.SyncDirectory(folder);
    if (!memory.Exists(save)) {
        return "no save in " + folder.string() + " (" + QwPrefs::SAVE_FILE_NAME + " is missing)";
    }
    return {};
}

// Puts a store over the copy in memory and a progression made from it in place, and drops both
// when it goes, so that no later use of the store can reach the copy.
class StoreOverCopy {
public:
    StoreOverCopy(const fs::path& folder, engine::MemoryFileSystem& memory) {
        GameProgression::ResetInstance();
        Prefs::SetInstance(std::make_unique<QwPrefs>(folder, memory));
    }
    ~StoreOverCopy() {
        GameProgression::ResetInstance();
        Prefs::ResetInstance();
    }
    StoreOverCopy(const StoreOverCopy&) = delete;
    StoreOverCopy& operator=(const StoreOverCopy&) = delete;
};

SaveReadResult Read(const fs::path& folder,
                    const std::function<SaveReadResult(GameProgression&)>& load) {
    engine::MemoryFileSystem memory;
    if (std::string missing = CopyIntoMemory(folder, memory); !missing.empty()) {
        return Fail(std::move(missing));
    }
    // The store itself drops a pair that fails its checksum and starts empty; the player would
    // find no progress, and here that is an error rather than an empty mansion.
    try {
        if (!SaveFilePair(folder, memory).Load()) {
            return Fail("the save in " + folder.string() +
                        " is damaged: its checksum does not match, so the game would start "
                        "it empty");
        }
    } catch (const std::exception& failure) {
        return Fail(failure.what());
    }
    StoreOverCopy store(folder, memory);
    return load(GameProgression::Instance());
}
} // namespace

SaveReadResult SaveFolderReader::ReadProfile(const fs::path& folder, int profile) {
    return Read(folder, [&](GameProgression& progression) {
        if (!progression.IsProfileValid(profile)) {
            return Fail("profile " + std::to_string(profile) + " does not exist in " +
                        folder.string());
        }
        // Without a stored seed the game would make up a new one; that is not this profile.
        if (!Prefs::Instance().HasKey(
                GameProgression::ProfileKey(profile, GameProgression::SEED_PREFSKEY_SUFFIX))) {
            return Fail("profile " + std::to_string(profile) + " in " + folder.string() +
                        " has no stored seed");
        }
        progression.LoadProgression(profile);
        return SaveReadResult{SavedGame{progression.CurrentGameInfo(), profile}, {}};
    });
}

SaveReadResult SaveFolderReader::ReadInfiniteRun(const fs::path& folder) {
    return Read(folder, [&](GameProgression& progression) {
        if (!progression.InfiniteProgressionExists() ||
            !Prefs::Instance().HasKey(
                GameProgression::InfiniteModeKey(GameProgression::SEED_PREFSKEY_SUFFIX))) {
            return Fail("no infinite run is stored in " + folder.string());
        }
        progression.LoadInfiniteModeProgression(false);
        return SaveReadResult{SavedGame{progression.CurrentGameInfo(), std::nullopt}, {}};
    });
}

fs::path SaveFolderReader::PlayerFolder() {
    return engine::Platform::DataFolder() / QwPrefs::SAVES_FOLDER_NAME;
}

} // namespace doorsworth::inspect
