#include "engine/storage/LocalFileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {
[[noreturn]] void Fail(const char* what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(),
                            std::string(what) + " " + path.string());
}

// Closes the descriptor on every path out, so a failed write leaks nothing.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closing can report a write error (NFS, full disk), so it is checked where it matters.
    int Close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

void Sync(const std::filesystem::path& path, int flags) {
    Descriptor fd(::open(path.c_str(), flags | O_CLOEXEC));
    if (fd.Get() < 0) {
        Fail("cannot open", path);
    }
    if (::fsync(fd.Get()) != 0) {
        Fail("cannot sync", path);
    }
}
} // namespace

LocalFileSystem& LocalFileSystem::Instance() {
    static LocalFileSystem* files = new LocalFileSystem();
    return *files;
}

bool LocalFileSystem::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::optional<std::string> LocalFileSystem::ReadFile(const std::filesystem::path& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        Fail("cannot open", path);
    }
    std::string content;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("cannot read", path);
        }
        if (count == 0) {
            return content;
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
}

void LocalFileSystem::CreateDirectories(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw std::system_error(error, "cannot create " + folder.string());
    }
}

void LocalFileSystem::WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) {
        Fail("cannot create", path);
    }
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd.Get(), bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("cannot write", path);
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    if (fd.Close() != 0) {
        Fail("cannot write", path);
    }
}

void LocalFileSystem::SyncFile(const std::filesystem::path& path) {
    Sync(path, O_WRONLY);
}

void LocalFileSystem::SyncDirectory(const std::filesystem::path& folder) {
    Sync(folder.empty() ? std::filesystem::path(".") : folder, O_RDONLY | O_DIRECTORY);
}

void LocalFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        Fail("cannot rename", from);
    }
}

void LocalFileSystem::Remove(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        Fail("cannot remove", path);
    }
}

} // namespace engine
