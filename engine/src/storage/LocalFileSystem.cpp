/*
 * Does file operations on the real disk through POSIX calls and std::filesystem. Descriptors are
 * held by a class that closes them, and most failures are thrown as std::system_error carrying
 * errno, while a missing file is an ordinary result when reading or removing. Writing and syncing
 * are separate steps, so a caller that needs durable data must ask for both. Locks are shared
 * within the process through a table guarded by one mutex.
 */
#include "engine/storage/LocalFileSystem.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {
// Takes the error from errno, so it must be called before anything else can change it.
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
    // Negative after a failed open or after Close, which keeps the destructor from closing a
    // number that may by then belong to another file.
    int fd_;
};

// One write may take only part of the bytes, so the loop drops what was taken and goes on. It also
// closes the descriptor, so that an error reported only then is thrown too.
void WriteAll(Descriptor& fd, const std::filesystem::path& path, std::string_view bytes) {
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

// Reads to the end, failing with EFBIG past `maxBytes`.
std::string ReadAll(Descriptor& fd, const std::filesystem::path& path, std::size_t maxBytes) {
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
        // Checked after each chunk, so no more than one buffer is held beyond the limit.
        if (content.size() > maxBytes) {
            errno = EFBIG;
            Fail("too large", path);
        }
    }
}

// An flock held by this process, shared by every Lock call for the same file while it lives
// (flock between two descriptors of one process would block itself).
// A forked child inherits the table but not the right to the lock: it opens the file anew.
struct HeldLock {
    explicit HeldLock(int fd) : descriptor(fd), owner(::getpid()) {}
    Descriptor descriptor;
    pid_t owner;
};
std::mutex heldLocksMutex;
// Keyed by absolute path. The pointers are weak, so the lock is released when the last caller
// drops its handle, and an expired entry is simply replaced.
std::map<std::string, std::weak_ptr<HeldLock>> heldLocks;

// fsync works on the file and not on one descriptor, so a fresh one also flushes what was written
// through an earlier one.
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
    // Never deleted, so it can still be used while other static objects are destroyed at exit.
    static LocalFileSystem* files = new LocalFileSystem();
    return *files;
}

bool LocalFileSystem::Exists(const std::filesystem::path& path) {
    std::error_code error;
    // An error while looking, such as a folder that may not be searched, counts as not existing.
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
    return ReadAll(fd, path, std::string().max_size());
}

std::optional<std::string> LocalFileSystem::ReadRegularFile(const std::filesystem::path& path,
                                                            std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; fstat then refuses it.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        Fail(errno == ELOOP ? "a link, not a file:" : "cannot open", path);
    }
    struct stat status {};
    // Asks about the open descriptor and not the path, so what is checked is the very file that is
    // read, even if the path changes meanwhile.
    if (::fstat(fd.Get(), &status) != 0) {
        Fail("cannot read", path);
    }
    if (!S_ISREG(status.st_mode)) {
        // fstat succeeded and left no error, so errno is set by hand for Fail to read.
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        Fail("not a regular file:", path);
    }
    // Refuses a large file before reading it; ReadAll checks again because the file can grow in
    // the meantime.
    if (static_cast<std::uint64_t>(status.st_size) > maxBytes) {
        errno = EFBIG;
        Fail("too large", path);
    }
    return ReadAll(fd, path, maxBytes);
}

void LocalFileSystem::CreateNewFile(const std::filesystem::path& path, std::string_view bytes) {
    // O_EXCL makes the check and the creation one step: an existing path fails with EEXIST and
    // keeps its content.
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.Get() < 0) {
        Fail("cannot create", path);
    }
    WriteAll(fd, path, bytes);
}

std::vector<std::string> LocalFileSystem::List(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // An error ends the listing without throwing, so a missing folder gives an empty list.
    for (auto it = std::filesystem::directory_iterator(folder, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    return names;
}

// Returns null when another holder keeps the lock past `wait`, and throws on other errors. The
// lock file itself stays on disk after release.
std::shared_ptr<void> LocalFileSystem::Lock(const std::filesystem::path& lockFile,
                                            std::chrono::milliseconds wait) {
    // Normalized so that "a/../b" and "b" share one entry; links are not resolved.
    const std::string key = std::filesystem::absolute(lockFile).lexically_normal().string();
    // Held through the wait below as well, so other threads calling Lock wait here, even for
    // another file.
    std::lock_guard<std::mutex> guard(heldLocksMutex);
    if (auto held = heldLocks[key].lock(); held && held->owner == ::getpid()) {
        return held;
    }
    auto held = std::make_shared<HeldLock>(
        ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (held->descriptor.Get() < 0) {
        Fail("cannot create", lockFile);
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // Polls without blocking, as flock has no timeout of its own. With a wait of 50 ms it tries at
    // about 0, 20, 40 and 60 ms and then gives up; a wait of zero still tries once.
    while (::flock(held->descriptor.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            Fail("cannot lock", lockFile);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return nullptr;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    heldLocks[key] = held;
    return held;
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
    WriteAll(fd, path, bytes);
}

void LocalFileSystem::SyncFile(const std::filesystem::path& path) {
    Sync(path, O_WRONLY);
}

void LocalFileSystem::SyncDirectory(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which open would refuse; it stands for the
    // current folder.
    Sync(folder.empty() ? std::filesystem::path(".") : folder, O_RDONLY | O_DIRECTORY);
}

void LocalFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Replaces an existing target in one step, which AtomicFile relies on.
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
