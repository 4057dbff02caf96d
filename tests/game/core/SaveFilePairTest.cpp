#include "core/SaveFilePair.h"
#include "core/Checksum.h"
#include "core/QwPrefs.h"
#include "core/SaveFile.h"

#include "engine/platform/Log.h"
#include "engine/storage/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace doorsworth {
namespace {

using Entries = std::map<std::string, std::string>;

Entries Contents(QwPrefs& prefs) {
    Entries entries;
    for (const auto& key : prefs.GetKeys()) {
        entries[*key] = prefs.GetString(*key, "");
    }
    return entries;
}

// How a save can be cut short: the process dies (what was written stays, a torn write keeps
// half its bytes), or the power goes (what was not synced is lost as well).
enum class Crash { ProcessDies, PowerCut };

struct Change {
    const char* name;
    std::function<void(QwPrefs&)> apply;
};

class SaveFilePairCrashTest : public ::testing::TestWithParam<Crash> {
protected:
    void SetUp() override { engine::Log::SetEchoToStderr(false); }
    void TearDown() override { engine::Log::SetEchoToStderr(true); }
};

// Stops the change at each step of its save in turn and starts the game again: the store must
// come back with the old or the new entries, never with an empty or mixed store, and the next
// save must work and leave no temporary files behind.
TEST_P(SaveFilePairCrashTest, EveryInterruptedSaveLoadsTheOldOrTheNewEntries) {
    const Change changes[] = {
        {"set a new key", [](QwPrefs& prefs) { prefs.SetInt("profile_2_seed", 77); }},
        {"replace a value", [](QwPrefs& prefs) { prefs.SetFloat("sfxVol", -3.0f); }},
        {"delete a key", [](QwPrefs& prefs) { prefs.DeleteKey("forceLanguage"); }},
        {"delete everything", [](QwPrefs& prefs) { prefs.DeleteAll(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        bool sawOld = false;
        bool sawNew = false;
        for (std::size_t step = 0;; ++step) {
            SCOPED_TRACE("stopped at step " + std::to_string(step));
            engine::MemoryFileSystem files;
            Entries oldEntries;
            Entries newEntries;
            std::size_t start = 0;
            {
                QwPrefs prefs("home/SavesDir", files);
                prefs.SetInt("profile_1_seed", 1234);
                prefs.SetFloat("sfxVol", -10.5f);
                prefs.SetString("forceLanguage", "fr");
                oldEntries = Contents(prefs);
                start = files.StepCount();
                files.FailAtStep(start + step);
                change.apply(prefs);
                newEntries = Contents(prefs);
            }
            const bool completed = files.StepCount() <= start + step;
            files.FailAtStep(std::nullopt);
            if (GetParam() == Crash::PowerCut) {
                files.PowerCut();
            }

            QwPrefs restarted("home/SavesDir", files);
            const Entries loaded = Contents(restarted);
            ASSERT_TRUE(loaded == oldEntries || loaded == newEntries);
            sawOld = sawOld || (loaded == oldEntries && loaded != newEntries);
            sawNew = sawNew || loaded == newEntries;

            restarted.SetInt("afterwards", 1);
            QwPrefs again("home/SavesDir", files);
            EXPECT_TRUE(again.HasKey("afterwards"));
            EXPECT_FALSE(files.Exists("home/SavesDir/prefs.sav.tmp"));
            EXPECT_FALSE(files.Exists("home/SavesDir/prefs.md5.tmp"));
            if (completed) {
                break;
            }
        }
        EXPECT_TRUE(sawOld);
        EXPECT_TRUE(sawNew);
    }
}

// The very first save of a new player: nothing old to keep, so an empty store is the old state,
// and after a power cut there is never a half-made pair that loads.
TEST_P(SaveFilePairCrashTest, AnInterruptedFirstStartLoadsEmptyOrComplete) {
    for (std::size_t step = 0;; ++step) {
        SCOPED_TRACE("stopped at step " + std::to_string(step));
        engine::MemoryFileSystem files;
        files.FailAtStep(step);
        { QwPrefs prefs("home/SavesDir", files); }
        const bool completed = files.StepCount() <= step;
        files.FailAtStep(std::nullopt);
        if (GetParam() == Crash::PowerCut) {
            files.PowerCut();
        }
        QwPrefs restarted("home/SavesDir", files);
        EXPECT_TRUE(restarted.GetKeys().empty());
        EXPECT_EQ(files.ReadFile("home/SavesDir/prefs.sav"),
                  std::string(SaveFile::HEADER_LINE) + "\n");
        if (completed) {
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Crashes, SaveFilePairCrashTest,
                         ::testing::Values(Crash::ProcessDies, Crash::PowerCut),
                         [](const auto& info) {
                             return info.param == Crash::PowerCut ? "PowerCut" : "ProcessDies";
                         });

class SaveFilePairTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.CreateDirectories("saves");
        pair.Store(oldText);
    }
    void WriteRaw(const std::string& path, const std::string& bytes) {
        files.WriteFile(path, bytes);
    }

    engine::MemoryFileSystem files;
    SaveFilePair pair{"saves", files};
    const std::string oldText = std::string(SaveFile::HEADER_LINE) + "\nold=1\n";
    const std::string newText = std::string(SaveFile::HEADER_LINE) + "\nnew=2\n";
};

TEST_F(SaveFilePairTest, ASaveStoppedBetweenItsRenamesIsCompletedAtLoad) {
    // The new save file is in place, its checksum still under the temporary name.
    WriteRaw("saves/prefs.sav", newText);
    WriteRaw("saves/prefs.md5.tmp", Checksum::OfBytes(newText));

    EXPECT_EQ(pair.Load(), newText);
    EXPECT_EQ(files.ReadFile("saves/prefs.md5"), Checksum::OfBytes(newText));
    EXPECT_FALSE(files.Exists("saves/prefs.md5.tmp"));
}

TEST_F(SaveFilePairTest, LeftoverTemporariesNeverVouchForAHandEdit) {
    const std::string edited = oldText + "cheat=1\n";
    struct Case {
        const char* name;
        std::string saveTemporary;
        std::string checksumTemporary;
    };
    const Case cases[] = {
        {"temporaries of another save", newText, Checksum::OfBytes(newText)},
        {"a checksum of the old save", "", Checksum::OfBytes(oldText)},
        {"a temporary save of the edited text without its checksum", edited, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRaw("saves/prefs.sav", edited);
        WriteRaw("saves/prefs.md5", Checksum::OfBytes(oldText));
        WriteRaw("saves/prefs.sav.tmp", c.saveTemporary);
        WriteRaw("saves/prefs.md5.tmp", c.checksumTemporary);
        EXPECT_EQ(pair.Load(), std::nullopt);
    }
}

TEST_F(SaveFilePairTest, AWholePairRemovesLeftoverTemporaries) {
    WriteRaw("saves/prefs.sav.tmp", newText);
    WriteRaw("saves/prefs.md5.tmp", Checksum::OfBytes(newText));

    EXPECT_EQ(pair.Load(), oldText);
    EXPECT_FALSE(files.Exists("saves/prefs.sav.tmp"));
    EXPECT_FALSE(files.Exists("saves/prefs.md5.tmp"));
    // Had they stayed, putting the other text back by hand would now pass.
    WriteRaw("saves/prefs.sav", newText);
    EXPECT_EQ(pair.Load(), std::nullopt);
}

TEST_F(SaveFilePairTest, AFailedStoreLeavesTheOldPairLoadable) {
    files.SetReadOnly(true);
    EXPECT_THROW(pair.Store(newText), std::system_error);
    files.SetReadOnly(false);
    EXPECT_EQ(pair.Load(), oldText);
}

} // namespace
} // namespace doorsworth
