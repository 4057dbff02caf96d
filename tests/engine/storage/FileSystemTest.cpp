/*
 * Tries two file systems: the local one on real files, the memory one through simulated power cuts
 * and failed steps. File contents and directory entries become durable separately, by SyncFile and
 * SyncDirectory. AtomicFile writes through the file system handed to it and leaves no temporary
 * file behind on success.
 */
#include "engine/storage/AtomicFile.h"
#include "engine/storage/LocalFileSystem.h"
#include "engine/storage/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

class LocalFileSystemTest : public ::testing::Test {
protected:
    // The random name keeps runs apart. The folder itself is not created here, so a test has to
    // call CreateDirectories first.
    LocalFileSystemTest() {
        std::random_device random;
        root = std::filesystem::temp_directory_path() /
               ("doorsworth-storage-" + std::to_string(random()) + std::to_string(random()));
    }
    ~LocalFileSystemTest() override {
        // The error_code overload reports a failure without throwing, which matters in a
        // destructor, where an escaping exception would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::filesystem::path root;
    LocalFileSystem& files = LocalFileSystem::Instance();
};

TEST_F(LocalFileSystemTest, WritesSyncsRenamesAndRemoves) {
    files.CreateDirectories(root / "a" / "b");
    const std::filesystem::path file = root / "a" / "b" / "file";
    EXPECT_EQ(files.ReadFile(file), std::nullopt);
    // The explicit length 9 keeps the zero byte and what follows it; built from the literal alone,
    // the string would stop after 4 characters.
    files.WriteFile(file, std::string("with\0zero", 9));
    files.SyncFile(file);
    files.SyncDirectory(root / "a" / "b");
    EXPECT_EQ(files.ReadFile(file), std::string("with\0zero", 9));
    files.WriteFile(file, "short");
    EXPECT_EQ(files.ReadFile(file), "short");

    AtomicFile::Write(files, root / "a" / "b" / "other", "replaced whole");
    EXPECT_EQ(files.ReadFile(root / "a" / "b" / "other"), "replaced whole");
    EXPECT_FALSE(files.Exists(AtomicFile::TemporaryPath(root / "a" / "b" / "other")));

    files.Rename(root / "a" / "b" / "other", file);
    EXPECT_EQ(files.ReadFile(file), "replaced whole");
    files.Remove(file);
    // Removing a file that is already gone is no error.
    files.Remove(file);
    EXPECT_FALSE(files.Exists(file));
}

TEST_F(LocalFileSystemTest, ReportsWhatItCannotDo) {
    files.CreateDirectories(root);
    files.WriteFile(root / "plain", "x");
    EXPECT_THROW(files.CreateDirectories(root / "plain" / "sub"), std::system_error);
    EXPECT_THROW(files.WriteFile(root / "missing" / "file", "x"), std::system_error);
    EXPECT_THROW(files.SyncFile(root / "absent"), std::system_error);
    EXPECT_THROW(files.Rename(root / "absent", root / "b"), std::system_error);
    // A missing file reads as nullopt, but reading a directory is an error.
    EXPECT_THROW(files.ReadFile(root), std::system_error);
}

TEST(MemoryFileSystemTest, APowerCutKeepsOnlyWhatWasSynced) {
    MemoryFileSystem files;
    files.CreateDirectories("d");
    files.WriteFile("d/synced", "old");
    files.SyncFile("d/synced");
    files.SyncDirectory("d");
    files.WriteFile("d/synced", "new but not synced");
    files.WriteFile("d/unnamed", "synced data, name never synced");
    files.SyncFile("d/unnamed");
    files.WriteFile("d/moved", "m");
    files.SyncFile("d/moved");
    // Covers both names added since the last directory sync, d/unnamed and d/moved. The rename and
    // the removal below come after it, so the power cut undoes them.
    files.SyncDirectory("d");
    files.Rename("d/moved", "d/target");
    files.Remove("d/synced");

    files.PowerCut();
    EXPECT_EQ(files.ReadFile("d/synced"), "old");
    EXPECT_EQ(files.ReadFile("d/unnamed"), "synced data, name never synced");
    EXPECT_EQ(files.ReadFile("d/moved"), "m");
    EXPECT_FALSE(files.Exists("d/target"));
}

TEST(MemoryFileSystemTest, FailsTheChosenStepWithATornWrite) {
    MemoryFileSystem files;
    files.CreateDirectories("d");
    // StepCount is the number of the next step, so the write right below fails. It leaves 3 of 6
    // characters, and the failure is then spent: the same write succeeds.
    files.FailAtStep(files.StepCount());
    EXPECT_THROW(files.WriteFile("d/f", "abcdef"), std::system_error);
    EXPECT_EQ(files.ReadFile("d/f"), "abc");
    files.WriteFile("d/f", "abcdef");
    EXPECT_EQ(files.ReadFile("d/f"), "abcdef");

    files.SetReadOnly(true);
    EXPECT_THROW(files.WriteFile("d/g", "x"), std::system_error);
    EXPECT_FALSE(files.Exists("d/g"));
    EXPECT_THROW(files.WriteFile("absent/f", "x"), std::system_error);
}

} // namespace
} // namespace engine
