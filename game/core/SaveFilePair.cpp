#include "core/SaveFilePair.h"

#include "core/Checksum.h"
#include "core/QwPrefs.h"
#include "core/Utf8.h"

#include "engine/platform/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileSystem.h"

#include <atomic>
#include <cerrno>
#include <exception>
#include <system_error>
#include <unistd.h>

namespace doorsworth {

namespace {
// The checksum file is read as text: a byte-order mark is dropped and invalid bytes read as
// U+FFFD, as the checksum text itself is made.
std::string ChecksumText(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    return Utf8::Sanitize(bytes);
}

// Finishing or tidying an interrupted save may fail (a read-only folder); the pair found is
// whole all the same, and the next save tries again.
template <typename F>
void Tidy(F&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("Cannot tidy the save folder: ") + error.what());
    }
}
// A name no other writer, in this process or another, is using: the process id and a count.
std::filesystem::path UniqueTemporary(const std::filesystem::path& path) {
    static std::atomic<unsigned> count{0};
    std::filesystem::path unique = path;
    unique += "." + std::to_string(::getpid()) + "-" + std::to_string(count++) + ".tmp";
    return unique;
}

// Reads a file of the pair; one larger than the cap is damaged, and reads as absent.
std::optional<std::string> ReadCapped(engine::FileSystem& files,
                                      const std::filesystem::path& path) {
    try {
        return files.ReadRegularFile(path, SaveFilePair::MAX_FILE_BYTES);
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::file_too_large) {
            throw;
        }
        engine::Log::Error(path.string() + " is larger than 1 MB; it is treated as damaged");
        return std::nullopt;
    }
}
} // namespace

SaveFilePair::SaveFilePair(std::filesystem::path directory, engine::FileSystem& files)
    : directory_(std::move(directory)), files_(&files) {}

std::filesystem::path SaveFilePair::SavePath() const {
    return directory_ / QwPrefs::SAVE_FILE_NAME;
}

std::filesystem::path SaveFilePair::ChecksumPath() const {
    return directory_ / QwPrefs::CHECKSUM_FILE_NAME;
}

std::optional<std::string> SaveFilePair::Load() {
    const std::filesystem::path savePath = SavePath();
    const std::filesystem::path checksumPath = ChecksumPath();
    const std::filesystem::path saveTemporary = engine::AtomicFile::TemporaryPath(savePath);
    const std::filesystem::path checksumTemporary = engine::AtomicFile::TemporaryPath(checksumPath);

    std::optional<std::string> save = ReadCapped(*files_, savePath);
    if (!save) {
        return std::nullopt;
    }
    const std::string checksum = Checksum::OfBytes(*save);
    if (auto stored = ReadCapped(*files_, checksumPath);
        stored && ChecksumText(*stored) == checksum) {
        // Leftovers of a save that stopped before its first rename; the pair in place is whole.
        // They go so that an old checksum can never vouch for a file put back later.
        Tidy([&] {
            files_->Remove(saveTemporary);
            files_->Remove(checksumTemporary);
        });
        return save;
    }
    // A save that stopped between its two renames: the new save file is in place and its
    // checksum still under the temporary name.
    if (auto pending = ReadCapped(*files_, checksumTemporary);
        pending && ChecksumText(*pending) == checksum) {
        Tidy([&] {
            files_->Rename(checksumTemporary, checksumPath);
            files_->SyncDirectory(directory_);
            files_->Remove(saveTemporary);
        });
        return save;
    }
    return std::nullopt;
}

void SaveFilePair::Store(const std::string& saveText) {
    const std::filesystem::path savePath = SavePath();
    const std::filesystem::path checksumPath = ChecksumPath();
    const std::filesystem::path saveTemporary = engine::AtomicFile::TemporaryPath(savePath);
    const std::filesystem::path checksumTemporary = engine::AtomicFile::TemporaryPath(checksumPath);

    const std::filesystem::path saveNew = UniqueTemporary(savePath);
    const std::filesystem::path checksumNew = UniqueTemporary(checksumPath);

    files_->CreateDirectories(directory_);
    try {
        files_->CreateNewFile(saveNew, saveText);
        files_->SyncFile(saveNew);
        files_->CreateNewFile(checksumNew, Checksum::OfBytes(saveText));
        files_->SyncFile(checksumNew);
        // A stale "prefs.sav.tmp" of an older save must not stay beside the new checksum.
        files_->Remove(saveTemporary);
        files_->Rename(checksumNew, checksumTemporary);
        // From here the new save file is in place; until the second rename is durable the new
        // checksum is found under its temporary name.
        files_->Rename(saveNew, savePath);
    } catch (const std::exception&) {
        Tidy([&] {
            files_->Remove(saveNew);
            files_->Remove(checksumNew);
        });
        throw;
    }
    files_->SyncDirectory(directory_);
    files_->Rename(checksumTemporary, checksumPath);
    files_->SyncDirectory(directory_);
}

void SaveFilePair::RemoveLeftovers() {
    for (const std::string& name : files_->List(directory_)) {
        const bool ours = name.starts_with(std::string(QwPrefs::SAVE_FILE_NAME) + ".") ||
                          name.starts_with(std::string(QwPrefs::CHECKSUM_FILE_NAME) + ".");
        // The fixed ".tmp" names are Load's to judge: one may complete a save.
        if (ours && name.ends_with(".tmp") && name.find('-') != std::string::npos) {
            Tidy([&] { files_->Remove(directory_ / name); });
        }
    }
}

std::shared_ptr<void> SaveFilePair::Lock(std::chrono::milliseconds wait) {
    files_->CreateDirectories(directory_);
    return files_->Lock(directory_ / LOCK_FILE_NAME, wait);
}

} // namespace doorsworth
