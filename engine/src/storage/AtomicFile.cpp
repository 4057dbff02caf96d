/*
 * Replaces a file through a temporary one beside it, so readers of the path never meet
 * half-written content.
 */
#include "engine/storage/AtomicFile.h"

namespace engine {

std::filesystem::path AtomicFile::TemporaryPath(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

void AtomicFile::Write(FileSystem& files, const std::filesystem::path& path,
                       std::string_view bytes) {
    const std::filesystem::path temporary = TemporaryPath(path);
    files.WriteFile(temporary, bytes);
    // The bytes are synced before the rename exposes them; the directory sync then makes the
    // rename last.
    files.SyncFile(temporary);
    files.Rename(temporary, path);
    files.SyncDirectory(path.parent_path());
}

} // namespace engine
