// Several processes on one save folder, and things in the folder that are not save files.
#include "PrefsTool.h"

#include "core/Checksum.h"
#include "core/PrefsTestFolder.h"
#include "core/QwPrefs.h"
#include "core/SaveFile.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace doorsworth {
namespace {

using testing::PrefsTestFolder;
namespace fs = std::filesystem;

// A save with this line and nothing else is an empty store. It is what the dropped case in the
// last test expects to find on disk.
const std::string HEADER = std::string(SaveFile::HEADER_LINE) + "\n";

class SaveFolderLockTest : public ::testing::Test {
protected:
    fs::path Saves() const { return folder.Path() / "SavesDir"; }
    fs::path SaveFile() const { return Saves() / "prefs.sav"; }
    void WritePair(const std::string& text) { PrefsTestFolder::WritePair(Saves(), text); }
    // A child process running `prefs set` for `count` keys named `prefix` + i.
    pid_t SetLoop(const std::string& prefix, int count) {
        const pid_t child = ::fork();
        if (child == 0) {
            engine::Log::SetEchoToStderr(false);
            int failures = 0;
            for (int i = 0; i < count; ++i) {
                std::ostringstream out, err;
                // The comparison binds tighter than +=, so each failed run adds exactly one,
                // whatever its exit code.
                failures += PrefsTool::Run({"--saves", Saves().string(), "set",
                                            prefix + std::to_string(i), "int", std::to_string(i)},
                                           out, err) != 0;
            }
            // Ends the child on the spot. Returning instead would let it carry on through the test
            // body as a second copy of the test program, and its failures would never reach the
            // parent except through this exit code.
            std::_Exit(failures == 0 ? 0 : 1);
        }
        return child;
    }

    PrefsTestFolder folder;
};

TEST_F(SaveFolderLockTest, TwoProcessesSettingKeysTogetherLoseNone) {
    WritePair(HEADER + "profile_1_seed=42\n");
    constexpr int KEYS = 40;
    const pid_t first = SetLoop("first_", KEYS);
    const pid_t second = SetLoop("second_", KEYS);
    for (pid_t child : {first, second}) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a set failed";
    }
    QwPrefs prefs(Saves());
    // One starting key plus 40 from each child makes 81. The prefixes differ, so no key replaces
    // another, and a save that overwrote the other process's work would show up as a smaller
    // count.
    EXPECT_EQ(prefs.GetKeys().size(), 1u + 2 * KEYS);
    EXPECT_EQ(prefs.GetInt("profile_1_seed", 0), 42);
    EXPECT_EQ(prefs.GetInt("second_" + std::to_string(KEYS - 1), 0), KEYS - 1);
}

TEST_F(SaveFolderLockTest, ASecondProgramOnTheFolderRunsWithoutSaving) {
    QwPrefs game(Saves());
    game.SetInt("profile_1_seed", 42);
    const std::string saved = PrefsTestFolder::Read(SaveFile());
    // The block runs in a child process while `game` stays open in the parent. A failed
    // expectation in the child would not count in the parent, so the three checks are folded into
    // the exit code: saving is off, a set returns false, and the stored 42 can still be read.
    EXPECT_EXIT(
        {
            engine::Log::SetEchoToStderr(false);
            QwPrefs second(Saves());
            const bool refused = second.SavingDisabled() && !second.SetInt("sfxVol", 3) &&
                                 second.GetInt("profile_1_seed", 0) == 42;
            std::_Exit(refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(PrefsTestFolder::Read(SaveFile()), saved);
    EXPECT_TRUE(game.SetInt("sfxVol", 5)) << "the first one still saves";
}

TEST_F(SaveFolderLockTest, TheHolderOfTheFolderRemovesTheTemporariesOfKilledSaves) {
    WritePair(HEADER + "profile_1_seed=42\n");
    // Neither leftover belongs to a whole save. Opening the store must load 42 from the real pair
    // and clear both away, without the test asking for a save.
    PrefsTestFolder::Write(Saves() / "prefs.sav.4242-0.tmp", HEADER + "half");
    PrefsTestFolder::Write(Saves() / "prefs.md5.4242-1.tmp", "x");
    QwPrefs prefs(Saves());
    EXPECT_EQ(prefs.GetInt("profile_1_seed", 0), 42);
    EXPECT_FALSE(fs::exists(Saves() / "prefs.sav.4242-0.tmp"));
    EXPECT_FALSE(fs::exists(Saves() / "prefs.md5.4242-1.tmp"));
}

// What stands where the save file should be: the store neither follows nor waits on it, and
// keeps its changes in memory (or, for an oversized file, drops it as damaged).
TEST_F(SaveFolderLockTest, OnlyARegularFileOfAtMostAMegabyteIsRead) {
    PrefsTestFolder outside;
    const std::string outsideText = HEADER + "profile_1_seed=42\n";
    PrefsTestFolder::Write(outside.Path() / "prefs.sav", outsideText);
    // The padding alone is MAX_FILE_BYTES long, so the header, the key and the line ends push the
    // file over the limit.
    const std::string big = HEADER + "pad=" + std::string(SaveFilePair::MAX_FILE_BYTES, 'x') + "\n";
    struct Case {
        const char* name;
        std::function<void()> make;
        bool dropped; // read as damaged and replaced, rather than kept out of reach
    };
    // Reading a FIFO that has no writer would block, and reading /dev/zero would never reach an
    // end, so a store that opened these like normal files could hang the test.
    const std::vector<Case> cases = {
        {"link out of the folder",
         [&] { fs::create_symlink(outside.Path() / "prefs.sav", SaveFile()); }, false},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(SaveFile().c_str(), 0644), 0); }, false},
        {"link to a device", [&] { fs::create_symlink("/dev/zero", SaveFile()); }, false},
        {"larger than 1 MB", [&] { WritePair(big); }, true},
    };
    engine::Log::SetEchoToStderr(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes a link itself and not what it points to, so the outside file survives from case
        // to case.
        fs::remove_all(Saves());
        fs::create_directories(Saves());
        // This checksum fits the outside text. A store that followed the link would therefore see
        // a matching pair and load the seed, which the HasKey check below would catch.
        PrefsTestFolder::Write(Saves() / "prefs.md5", Checksum::OfBytes(outsideText));
        c.make();
        QwPrefs prefs(Saves());
        EXPECT_FALSE(prefs.HasKey("profile_1_seed"));
        // Only the oversized file is replaced by a fresh save. In the other cases nothing can be
        // stored, so the last save counts as failed.
        EXPECT_EQ(prefs.LastSaveSucceeded(), c.dropped);
        EXPECT_EQ(PrefsTestFolder::Read(outside.Path() / "prefs.sav"), outsideText);
        if (c.dropped) {
            EXPECT_EQ(PrefsTestFolder::Read(SaveFile()), HEADER);
        }
    }
    engine::Log::SetEchoToStderr(true);
}

} // namespace
} // namespace doorsworth
