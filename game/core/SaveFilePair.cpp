#include "core/SaveFilePair.h"

#include "core/Checksum.h"
#include "core/QwPrefs.h"
#include "core/Utf8.h"

#include "engine/platform/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileSystem.h"

#include <exception>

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

    std::optional<std::string> save = files_->ReadFile(savePath);
    if (!save) {
        return std::nullopt;
    }
    const std::string checksum = Checksum::OfBytes(*save);
    if (auto stored = files_->ReadFile(checksumPath); stored && ChecksumText(*stored) == checksum) {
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
    if (auto pending = files_->ReadFile(checksumTemporary);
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

    files_->CreateDirectories(directory_);
    files_->WriteFile(saveTemporary, saveText);
    files_->SyncFile(saveTemporary);
    files_->WriteFile(checksumTemporary, Checksum::OfBytes(saveText));
    files_->SyncFile(checksumTemporary);
    // From here the new save file is in place; until the second rename is durable the new
    // checksum is found under its temporary name.
    files_->Rename(saveTemporary, savePath);
    files_->SyncDirectory(directory_);
    files_->Rename(checksumTemporary, checksumPath);
    files_->SyncDirectory(directory_);
}

} // namespace doorsworth
