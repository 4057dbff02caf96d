// The store on the real disk when the save pair is out of reach for a while: the changes wait in
// memory, each cause is logged once, and saving resumes with every change once the disk allows.
#include "core/Checksum.h"
#include "core/PrefsTestFolder.h"
#include "core/QwPrefs.h"
#include "core/SaveFile.h"

#include "engine/platform/Log.h"
#include "engine/storage/LocalFileSystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace doorsworth {
namespace {

using testing::PrefsTestFolder;
namespace fs = std::filesystem;

// Saved texts start with this line, so the expected contents below can be compared with the whole
// file.
const std::string HEADER = std::string(SaveFile::HEADER_LINE) + "\n";

// Counts the error lines logged while it lives, and keeps them off the test output.
class ErrorLines {
public:
    ErrorLines() {
        engine::Log::SetEchoToStderr(false);
        // The sink captures this object, so the destructor has to restore the previous sink before
        // the object is gone.
        previous_ = engine::Log::SetSink([this](engine::LogChannel channel, std::string_view) {
            count += channel == engine::LogChannel::Error ? 1 : 0;
        });
    }
    ~ErrorLines() {
        engine::Log::SetSink(previous_);
        engine::Log::SetEchoToStderr(true);
    }
    int count = 0;

private:
    engine::Log::Sink previous_;
};

// A clock the test moves by hand.
struct ManualClock {
    // The returned function refers to this object and does not copy the time, so moving now is
    // seen by the store at once. The clock must outlive the calls made through the store.
    QwPrefs::Clock Function() {
        return [this] { return now; };
    }
    std::chrono::steady_clock::time_point now{};
};

class QwPrefsRecoveryTest : public ::testing::Test {
protected:
    fs::path Saves() const { return folder.Path() / "SavesDir"; }
    fs::path SaveFile() const { return Saves() / "prefs.sav"; }
    void WritePair(const std::string& text) { PrefsTestFolder::WritePair(Saves(), text); }
    // Runs `scenario` as an ordinary user: the permission bits are no obstacle to root. The
    // scenario returns what went wrong, or an empty text.
    void AsUnprivileged(const std::function<std::string()>& scenario) {
        if (::geteuid() != 0) {
            EXPECT_EQ(scenario(), "");
            return;
        }
        constexpr uid_t NOBODY = 65534;
        // The files belong to root so far. The unprivileged user needs to own them to change their
        // permissions and write to them. The iterator does not visit the top folder itself, which
        // is why it gets its own chown below.
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            ASSERT_EQ(::chown(entry.path().c_str(), NOBODY, NOBODY), 0);
        }
        ASSERT_EQ(::chown(folder.Path().c_str(), NOBODY, NOBODY), 0);
        // The scenario runs in a child process, since privileges once dropped cannot be regained
        // and the other tests need the original user. The group is changed first, because after
        // setuid the process may no longer do so. Success is exit code 0 with nothing on stderr,
        // so a failure text from the scenario also appears in the report.
        EXPECT_EXIT(
            {
                if (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) {
                    std::cerr << "cannot drop privileges";
                    // _Exit ends the child at once, without the exit handlers and static
                    // destructors it inherited from the test program.
                    std::_Exit(2);
                }
                const std::string failure = scenario();
                std::cerr << failure;
                std::_Exit(failure.empty() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "^$");
    }

    PrefsTestFolder folder;
};

// A folder in place of the save file reads as EISDIR, for root too.
TEST_F(QwPrefsRecoveryTest, AnUnreadablePairIsReadAgainAtTheNextChangeAndTheChangesAreMerged) {
    fs::create_directories(SaveFile());
    ErrorLines errors;
    ManualClock clock;
    QwPrefs prefs(Saves());
    prefs.SetClock(clock.Function());
    // The constructor has already tried to read the pair and failed, and that counts as an
    // unsuccessful save.
    EXPECT_FALSE(prefs.LastSaveSucceeded());

    EXPECT_FALSE(prefs.SetInt("sfxVol", 3)) << "read again at once, still a folder";
    fs::remove(SaveFile());
    WritePair(HEADER + "profile_1_seed=42\nsfxVol=9\nlastusedprofile=2\n");
    // The pair is readable by now, but the clock has not moved since the last attempt, so the
    // change is just kept in memory. The deletion below waits in the same way.
    EXPECT_FALSE(prefs.SetInt("musicVol", 4)) << "not read again within a second";
    prefs.DeleteKey("lastusedprofile");
    EXPECT_EQ(PrefsTestFolder::Read(SaveFile()),
              HEADER + "profile_1_seed=42\nsfxVol=9\nlastusedprofile=2\n");

    // Once the interval has passed, the next change reads the pair and applies the waiting changes
    // to it. sfxVol goes from 9 to 3 in its old place, lastusedprofile disappears, musicVol and
    // vibration are added at the end, and the untouched seed stays 42.
    clock.now += QwPrefs::READ_RETRY_INTERVAL;
    EXPECT_TRUE(prefs.SetBool("vibration", false));
    EXPECT_TRUE(prefs.LastSaveSucceeded());
    EXPECT_EQ(PrefsTestFolder::Read(SaveFile()),
              HEADER + "profile_1_seed=42\nsfxVol=3\nmusicVol=4\nvibration=False\n");
    EXPECT_EQ(prefs.GetInt("profile_1_seed", 0), 42);
    EXPECT_EQ(errors.count, 1) << "one line for one cause";
}

TEST_F(QwPrefsRecoveryTest, APairKnownAbsentOnRetryGetsTheChangesAlone) {
    fs::create_directories(SaveFile());
    ErrorLines errors;
    QwPrefs prefs(Saves());
    // The folder goes away before the first change. That change tries to read at once, so no clock
    // has to be moved, and finding nothing there means there is nothing to merge.
    fs::remove(SaveFile());
    EXPECT_TRUE(prefs.SetInt("sfxVol", 3));
    EXPECT_EQ(PrefsTestFolder::Read(SaveFile()), HEADER + "sfxVol=3\n");
    EXPECT_EQ(QwPrefs(Saves()).GetInt("sfxVol", 0), 3);
}

TEST_F(QwPrefsRecoveryTest, AFileWithoutReadPermissionIsReadOnceItIsAllowed) {
    WritePair(HEADER + "profile_1_seed=42\n");
    // Failures are returned as text because the scenario may run in a child process, where a
    // failed EXPECT would not reach the parent's results.
    AsUnprivileged([this]() -> std::string {
        ErrorLines errors;
        ManualClock clock;
        ::chmod(SaveFile().c_str(), 0);
        QwPrefs prefs(Saves());
        prefs.SetClock(clock.Function());
        // A successful save here would have replaced the unread pair and lost the seed in it.
        if (prefs.SetInt("sfxVol", 3)) {
            return "saved over a pair it could not read";
        }
        ::chmod(SaveFile().c_str(), 0644);
        clock.now += QwPrefs::READ_RETRY_INTERVAL;
        if (!prefs.SetInt("musicVol", 4)) {
            return "did not resume";
        }
        if (PrefsTestFolder::Read(SaveFile()) !=
            HEADER + "profile_1_seed=42\nsfxVol=3\nmusicVol=4\n") {
            return "merged wrongly: " + PrefsTestFolder::Read(SaveFile());
        }
        // Both the constructor and the first SetInt fail to read the file, but for the same cause,
        // so one line is expected.
        return errors.count == 1 ? "" : "logged " + std::to_string(errors.count) + " times";
    });
}

TEST_F(QwPrefsRecoveryTest, AReadOnlyFolderKeepsTheOldPairAndSavesEverythingOnceWritable) {
    WritePair(HEADER + "profile_1_seed=42\n");
    AsUnprivileged([this]() -> std::string {
        ErrorLines errors;
        // Opened while the folder is still writable, so the old pair is loaded normally and just
        // the later saves fail.
        QwPrefs prefs(Saves());
        ::chmod(Saves().c_str(), 0555);
        // The second call runs because the first returns false, as it has to; both changes are
        // then waiting in memory.
        if (prefs.SetInt("sfxVol", 3) || prefs.SetInt("musicVol", 4)) {
            return "saved into a read-only folder";
        }
        // A second store on the same folder must still load the old pair, with the seed as its one
        // key.
        if (QwPrefs(Saves()).GetKeys().size() != 1) {
            return "the old pair was damaged";
        }
        ::chmod(Saves().c_str(), 0755);
        if (!prefs.SetBool("vibration", true)) {
            return "did not resume";
        }
        // musicVol was set while saving was impossible, so it can be on disk only if the later
        // save wrote the waiting changes along with its own.
        if (QwPrefs(Saves()).GetInt("musicVol", 0) != 4) {
            return "lost a change made while read-only";
        }
        return errors.count == 1 ? "" : "logged " + std::to_string(errors.count) + " times";
    });
}

// A full disk, injected: the temporary file gets half its bytes and the write fails with ENOSPC
// as it would on a full partition (mounting a small tmpfs needs privileges a test lacks).
class FullDisk final : public engine::FileSystem {
public:
    bool Exists(const fs::path& path) override { return disk.Exists(path); }
    std::optional<std::string> ReadFile(const fs::path& path) override {
        return disk.ReadFile(path);
    }
    void CreateDirectories(const fs::path& folder) override { disk.CreateDirectories(folder); }
    void WriteFile(const fs::path& path, std::string_view bytes) override {
        if (full) {
            // Leaving half the bytes behind before throwing makes the partial file real. If the
            // store wrote straight to prefs.sav, the old save would be destroyed here.
            disk.WriteFile(path, bytes.substr(0, bytes.size() / 2));
            throw std::system_error(ENOSPC, std::generic_category(),
                                    "cannot write " + path.string());
        }
        disk.WriteFile(path, bytes);
    }
    void SyncFile(const fs::path& path) override { disk.SyncFile(path); }
    void SyncDirectory(const fs::path& folder) override { disk.SyncDirectory(folder); }
    void Rename(const fs::path& from, const fs::path& to) override { disk.Rename(from, to); }
    void Remove(const fs::path& path) override { disk.Remove(path); }

    engine::LocalFileSystem disk;
    // Switched by the test while the store is in use; the other operations go to the real disk
    // either way.
    bool full = false;
};

TEST_F(QwPrefsRecoveryTest, AFullDiskKeepsTheOldPairAndSavesEverythingWhenSpaceReturns) {
    WritePair(HEADER + "profile_1_seed=42\n");
    const std::string before = PrefsTestFolder::Read(SaveFile());
    FullDisk files;
    ErrorLines errors;
    QwPrefs prefs(Saves(), files);
    // Set after the store has loaded the pair, so what fails is the writing of new changes.
    files.full = true;
    EXPECT_FALSE(prefs.SetInt("sfxVol", 3));
    EXPECT_FALSE(prefs.SetInt("musicVol", 4));
    EXPECT_EQ(PrefsTestFolder::Read(SaveFile()), before);
    // This store uses the real disk and not the full one, so it judges what the failed writes left
    // behind.
    EXPECT_EQ(QwPrefs(Saves()).GetKeys().size(), 1u) << "the old pair still loads";
    EXPECT_EQ(errors.count, 1);

    files.full = false;
    // One successful write carries all three changes: the two that failed before and this one, in
    // the order they were made.
    EXPECT_TRUE(prefs.SetInt("CorrectDoorSelectedCount", 1));
    EXPECT_EQ(PrefsTestFolder::Read(SaveFile()),
              HEADER + "profile_1_seed=42\nsfxVol=3\nmusicVol=4\nCorrectDoorSelectedCount=1\n");
}

// Written in the background, a failure shows once the writer is done with it, and the change
// after space returns still carries everything. The disk fills and empties only while the
// writer is idle.
TEST_F(QwPrefsRecoveryTest, AFullDiskUnderTheBackgroundWriterIsReportedAndSavedPastLater) {
    WritePair(HEADER + "profile_1_seed=42\n");
    const std::string before = PrefsTestFolder::Read(SaveFile());
    FullDisk files;
    ErrorLines errors;
    QwPrefs prefs(Saves(), files);
    prefs.WriteInBackground();
    files.full = true;
    EXPECT_TRUE(prefs.SetInt("sfxVol", 3)) << "nothing has failed yet";
    prefs.Flush();
    EXPECT_FALSE(prefs.LastSaveSucceeded());
    EXPECT_FALSE(prefs.SetInt("musicVol", 4));
    prefs.Flush();
    EXPECT_EQ(PrefsTestFolder::Read(SaveFile()), before);
    EXPECT_EQ(errors.count, 1);

    files.full = false;
    prefs.SetInt("CorrectDoorSelectedCount", 1);
    prefs.Flush();
    EXPECT_TRUE(prefs.LastSaveSucceeded());
    EXPECT_EQ(PrefsTestFolder::Read(SaveFile()),
              HEADER + "profile_1_seed=42\nsfxVol=3\nmusicVol=4\nCorrectDoorSelectedCount=1\n");
}

// The same on a real full disk: a tmpfs of a few kilobytes mounted on the save folder, filled to
// the last byte. Mounting needs root and a system that allows it; elsewhere the case is skipped
// and the one above still holds the behaviour.
TEST_F(QwPrefsRecoveryTest, ARealFullDiskKeepsTheOldPairAndSavesEverythingWhenSpaceReturns) {
    fs::create_directories(Saves());
    if (::geteuid() != 0 || ::mount("tmpfs", Saves().c_str(), "tmpfs", 0, "size=16k") != 0) {
        GTEST_SKIP() << "a small tmpfs cannot be mounted here";
    }
    struct Unmount {
        fs::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{Saves()};
    WritePair(HEADER + "profile_1_seed=42\n");
    const std::string before = PrefsTestFolder::Read(SaveFile());
    ErrorLines errors;
    QwPrefs prefs(Saves());

    const fs::path filler = Saves() / "filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    ASSERT_EQ(errno, ENOSPC);
    ::close(fd);

    EXPECT_FALSE(prefs.SetInt("sfxVol", 3));
    EXPECT_FALSE(prefs.SetInt("musicVol", 4));
    EXPECT_EQ(PrefsTestFolder::Read(SaveFile()), before);
    EXPECT_EQ(QwPrefs(Saves()).GetKeys().size(), 1u) << "the old pair still loads";
    EXPECT_EQ(errors.count, 1) << "one line for one cause";

    fs::remove(filler);
    EXPECT_TRUE(prefs.SetInt("CorrectDoorSelectedCount", 1));
    EXPECT_EQ(PrefsTestFolder::Read(SaveFile()),
              HEADER + "profile_1_seed=42\nsfxVol=3\nmusicVol=4\nCorrectDoorSelectedCount=1\n");
}

} // namespace
} // namespace doorsworth
