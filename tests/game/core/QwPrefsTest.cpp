/*
 * Checks the key-value store behind the game's settings and progress, from its calls down to the
 * bytes on disk. A change goes into memory, the whole store is written as a save file plus a
 * matching checksum file, and OnSave tells its subscribers; a new QwPrefs on the same folder plays
 * the part of a restart. Tests of file contents use a real temporary folder, while those that
 * count steps or cause failures pass in a file system of their own. The recurring rule is that a
 * pair that does not match is dropped whole, whereas one that cannot be read or written is left
 * alone.
 */
#include "core/QwPrefs.h"
#include "core/Checksum.h"
#include "core/PrefsTestFolder.h"
#include "core/SaveFile.h"

#include "engine/platform/Log.h"
#include "engine/storage/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <system_error>

namespace doorsworth {
namespace {

using testing::PrefsTestFolder;

// What a store without entries looks like on disk; expected file contents below are this line
// followed by the entries.
const std::string HEADER = std::string(SaveFile::HEADER_LINE) + "\n";

class QwPrefsTest : public ::testing::Test {
protected:
    // A folder below the temporary one that does not exist yet, so the store has to create it.
    std::filesystem::path Saves() const { return folder.Path() / "SavesDir"; }
    std::filesystem::path SaveFile() const { return Saves() / "prefs.sav"; }
    std::filesystem::path ChecksumFile() const { return Saves() / "prefs.md5"; }
    // A save pair holding `text`, as the game would have written it.
    void WritePair(const std::string& text) {
        std::filesystem::create_directories(Saves());
        PrefsTestFolder::Write(SaveFile(), text);
        // The checksum must be that of the exact text, or the store would drop the pair on opening
        // and the test would read an empty store.
        PrefsTestFolder::Write(ChecksumFile(), Checksum::OfBytes(text));
    }

    PrefsTestFolder folder;
};

// Counts OnSave notifications. The event is given its address, so tests unsubscribe it before it
// goes.
struct SaveCounter {
    void Saved() { ++count; }
    int count = 0;
};

TEST_F(QwPrefsTest, FirstStartWritesAHeaderOnlyPairInANewFolder) {
    // Opening the store is enough to write the pair; no change is needed.
    QwPrefs prefs(Saves());

    EXPECT_EQ(PrefsTestFolder::Read(SaveFile()), HEADER);
    // The checksum text of the header-only file: MD5 56b34340ffabd655a97286867c629bf9 read as
    // UTF-8, invalid bytes as U+FFFD, no line terminator.
    EXPECT_EQ(PrefsTestFolder::Read(ChecksumFile()),
              "\x56\xEF\xBF\xBD\x43\x40\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\x55\xEF\xBF\xBD\x72"
              "\xEF\xBF\xBD\xEF\xBF\xBD\x7C\x62\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_FALSE(prefs.HasKey("firstBoot"));
    EXPECT_TRUE(prefs.GetKeys().empty());
    // The pair is written under temporary names first; none may be left behind.
    EXPECT_FALSE(std::filesystem::exists(Saves() / "prefs.sav.tmp"));
    EXPECT_FALSE(std::filesystem::exists(Saves() / "prefs.md5.tmp"));
}

TEST_F(QwPrefsTest, WritesEveryTypeInItsTextFormAndReadsItBackAfterARestart) {
    {
        // The inner scope ends this store before the files are read and a second store opens them.
        QwPrefs prefs(Saves());
        prefs.SetFloat("sfxVol", -10.5f);
        prefs.SetBool("vibration", false);
        prefs.SetInt("lastusedprofile", -3);
        // Above 2147483647, so it comes back right only if the value is kept in 64 bits
        // throughout.
        prefs.SetLong("CorrectDoorSelectedCount", 5000000000LL);
        prefs.SetString("forceLanguage", "fr");
        prefs.SetBool("fakebuttons", true);
        // Replacing a value keeps the entry's place.
        prefs.SetFloat("sfxVol", -10.5f);
    }
    const std::string expected = HEADER + "sfxVol=-10.5\n"
                                          "vibration=False\n"
                                          "lastusedprofile=-3\n"
                                          "CorrectDoorSelectedCount=5000000000\n"
                                          "forceLanguage=fr\n"
                                          "fakebuttons=True\n";
    EXPECT_EQ(PrefsTestFolder::Read(SaveFile()), expected);
    EXPECT_EQ(PrefsTestFolder::Read(ChecksumFile()), Checksum::OfBytes(expected));

    QwPrefs restarted(Saves());
    // An exact comparison works because -10.5 has an exact binary form.
    EXPECT_EQ(restarted.GetFloat("sfxVol", 0.0f), -10.5f);
    EXPECT_FALSE(restarted.GetBool("vibration", true));
    EXPECT_EQ(restarted.GetInt("lastusedprofile", 0), -3);
    EXPECT_EQ(restarted.GetLong("CorrectDoorSelectedCount", 0), 5000000000LL);
    EXPECT_EQ(restarted.GetString("forceLanguage", ""), "fr");
    EXPECT_TRUE(restarted.GetBool("fakebuttons", false));
    std::vector<std::optional<std::string>> keys = {"sfxVol",          "vibration",
                                                    "lastusedprofile", "CorrectDoorSelectedCount",
                                                    "forceLanguage",   "fakebuttons"};
    // Keys come back in the order in which they were first set, which is also the order of the
    // lines in the file.
    EXPECT_EQ(restarted.GetKeys(), keys);
}

TEST_F(QwPrefsTest, DamagedOrIncompletePairIsDroppedWholeAndRewritten) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the damaging lambdas capture nothing and get the
        // folder as an argument.
        void (*damage)(const std::filesystem::path& saves);
    };
    const Case cases[] = {
        {"one character added to the save file",
         [](const std::filesystem::path& saves) {
             std::ofstream(saves / "prefs.sav", std::ios::app | std::ios::binary) << "x";
         }},
        {"checksum file deleted",
         [](const std::filesystem::path& saves) { std::filesystem::remove(saves / "prefs.md5"); }},
        {"save file deleted",
         [](const std::filesystem::path& saves) { std::filesystem::remove(saves / "prefs.sav"); }},
        {"save file truncated",
         [](const std::filesystem::path& saves) {
             std::filesystem::resize_file(saves / "prefs.sav", 120);
         }},
        {"checksum written as hexadecimal",
         [](const std::filesystem::path& saves) {
             PrefsTestFolder::Write(saves / "prefs.md5", "0123456789abcdef0123456789abcdef");
         }},
    };
    // The cases share one folder: each one begins with the header-only pair that the store wrote
    // after the damage before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QwPrefs prefs(Saves());
            prefs.SetInt("profile_1_seed", 1234);
            prefs.SetString("forceLanguage", "de");
        }
        // Done between two stores, so the damage is met while opening.
        c.damage(Saves());

        QwPrefs restarted(Saves());
        EXPECT_FALSE(restarted.HasKey("profile_1_seed"));
        EXPECT_TRUE(restarted.GetKeys().empty());
        // Entries that could still be parsed are given up as well, and the pair on disk is
        // replaced at once by a matching empty one.
        EXPECT_EQ(PrefsTestFolder::Read(SaveFile()), HEADER);
        EXPECT_EQ(PrefsTestFolder::Read(ChecksumFile()), Checksum::OfBytes(HEADER));
    }
}

TEST_F(QwPrefsTest, ValidateSaveFileDropsEverythingOnceThePairNoLongerMatches) {
    QwPrefs prefs(Saves());
    prefs.SetInt("profile_1_seed", 1234);
    // With a matching pair this changes nothing.
    prefs.ValidateSaveFile();
    EXPECT_TRUE(prefs.HasKey("profile_1_seed"));

    // The temporary stream closes at the end of the statement, so the added line is on disk before
    // the check. The checksum file stays as it was, which is what makes the pair differ.
    std::ofstream(SaveFile(), std::ios::app | std::ios::binary) << "cheat=1\n";
    prefs.ValidateSaveFile();
    EXPECT_FALSE(prefs.HasKey("profile_1_seed"));
    EXPECT_EQ(PrefsTestFolder::Read(SaveFile()), HEADER);
}

TEST_F(QwPrefsTest, ReadsLinesAsTheFileFormatSays) {
    // CR LF, a lone CR and LF each end a line. Lines that start with # or have no separator are
    // skipped, and a value stops at a second separator, so cut=a=b=c gives a.
    WritePair(HEADER + "# comment=with a key\n"
                       "#profile_1_seed=99\n"
                       "plain=1\r\n"
                       "crOnly=2\r"
                       "cut=a=b=c\n"
                       "\n"
                       "no separator\n"
                       "=emptyKey\n"
                       "repeated=first\n"
                       "spaced = 3 \n"
                       "repeated=second\n"
                       "last=without terminator");
    QwPrefs prefs(Saves());

    EXPECT_FALSE(prefs.HasKey("#profile_1_seed"));
    EXPECT_FALSE(prefs.HasKey("profile_1_seed"));
    EXPECT_EQ(prefs.GetString("plain", ""), "1");
    EXPECT_EQ(prefs.GetString("crOnly", ""), "2");
    EXPECT_EQ(prefs.GetString("cut", ""), "a");
    EXPECT_EQ(prefs.GetString("", ""), "emptyKey");
    EXPECT_EQ(prefs.GetString("repeated", ""), "second");
    // Spaces belong to the key and to the text value; only the number getter looks past them.
    EXPECT_EQ(prefs.GetString("spaced ", ""), " 3 ");
    EXPECT_EQ(prefs.GetInt("spaced ", 0), 3);
    EXPECT_EQ(prefs.GetString("last", ""), "without terminator");
    // One entry each for plain, crOnly, cut, repeated, spaced and last, and one for the line that
    // begins with the separator. The repeated key counts once, with its last value.
    EXPECT_EQ(prefs.GetKeys().size(), 7u);
}

TEST_F(QwPrefsTest, ValuesWithSeparatorsComeBackCutAfterARestart) {
    {
        QwPrefs prefs(Saves());
        prefs.SetString("withEquals", "a=b");
        // Nothing is escaped on writing, so this value becomes two lines, withBreak=first and
        // second=2, and the second is read back as an entry of its own.
        prefs.SetString("withBreak", "first\nsecond=2");
        // Within the session the store holds what was given.
        EXPECT_EQ(prefs.GetString("withEquals", ""), "a=b");
    }
    QwPrefs restarted(Saves());
    EXPECT_EQ(restarted.GetString("withEquals", ""), "a");
    EXPECT_EQ(restarted.GetString("withBreak", ""), "first");
    EXPECT_EQ(restarted.GetInt("second", 0), 2);
}

TEST_F(QwPrefsTest, GettersParseTheStoredTextAsTheirOwnType) {
    QwPrefs prefs(Saves());
    prefs.SetString("word", "not a number");
    prefs.SetInt("number", 42);
    prefs.SetString("lowerFalse", " false ");
    prefs.SetString("upperTrue", "TRUE");

    // The default is for absent keys only. A stored text that does not parse gives zero or false,
    // so 0 is returned here and not 5.
    EXPECT_EQ(prefs.GetInt("word", 5), 0);
    EXPECT_EQ(prefs.GetLong("word", 5), 0);
    EXPECT_EQ(prefs.GetFloat("word", 5.0f), 0.0f);
    EXPECT_FALSE(prefs.GetBool("word", true));
    EXPECT_EQ(prefs.GetString("number", ""), "42");
    EXPECT_EQ(prefs.GetFloat("number", 0.0f), 42.0f);
    EXPECT_EQ(prefs.GetLong("number", 0), 42);
    // A number is no boolean text: 42 reads as false, not as true for being other than zero.
    EXPECT_FALSE(prefs.GetBool("number", true));
    // Boolean texts are read without regard to case or surrounding spaces.
    EXPECT_FALSE(prefs.GetBool("lowerFalse", true));
    EXPECT_TRUE(prefs.GetBool("upperTrue", false));
    // Absent keys give the default.
    EXPECT_EQ(prefs.GetInt("absent", 5), 5);
    EXPECT_EQ(prefs.GetString("absent", "fallback"), "fallback");
    EXPECT_TRUE(prefs.GetBool("absent", true));
    // Setting under another type replaces the value.
    prefs.SetBool("number", true);
    EXPECT_EQ(prefs.GetString("number", ""), "True");
}

TEST_F(QwPrefsTest, OnSaveFollowsEveryWriteAndNothingElse) {
    engine::MemoryFileSystem files;
    QwPrefs prefs("saves", files);
    SaveCounter counter;
    prefs.OnSave.Subscribe(&counter, &SaveCounter::Saved);

    prefs.SetInt("a", 1);
    // Setting the same value again is still a write, so these six calls give six notifications.
    prefs.SetInt("a", 1);
    prefs.SetLong("b", 2);
    prefs.SetFloat("c", 3.0f);
    prefs.SetString("d", "4");
    prefs.SetBool("e", true);
    EXPECT_EQ(counter.count, 6);

    const std::size_t steps = files.StepCount();
    // Deleting what is not there counts as success, but it neither touches the files nor notifies
    // anyone.
    EXPECT_TRUE(prefs.DeleteKey("absent"));
    EXPECT_EQ(counter.count, 6);
    EXPECT_EQ(files.StepCount(), steps);

    prefs.DeleteKey("a");
    EXPECT_EQ(counter.count, 7);
    EXPECT_FALSE(prefs.HasKey("a"));
    // However many entries go, this is one change and one write, and it leaves the header-only
    // file.
    prefs.DeleteAll();
    EXPECT_EQ(counter.count, 8);
    EXPECT_EQ(files.ReadFile("saves/prefs.sav"), HEADER);
    // The counter is declared after the store and so is destroyed before it; the subscription must
    // not outlast it.
    prefs.OnSave.Unsubscribe(&counter, &SaveCounter::Saved);
}

// A group (one game action's counters) is one change: nothing reaches the disk until the
// outermost group ends, then one write holds all of it; after it, each change writes again.
TEST_F(QwPrefsTest, AGroupOfChangesIsWrittenOnceWhenItEnds) {
    engine::MemoryFileSystem files;
    QwPrefs prefs("saves", files);
    SaveCounter counter;
    prefs.OnSave.Subscribe(&counter, &SaveCounter::Saved);
    {
        Prefs::Group outer(prefs);
        // Inside a group the result is true although nothing has been written yet.
        EXPECT_TRUE(prefs.SetInt("left", 1));
        {
            // The end of an inner group writes nothing; the counter is still at 0 after it.
            Prefs::Group inner(prefs);
            prefs.SetLong("correct", 2);
        }
        // Deleting and setting again moves the entry to the end, which is why correct stands
        // before left in the file.
        prefs.DeleteKey("left");
        prefs.SetInt("left", 3);
        EXPECT_EQ(prefs.GetInt("left", 0), 3);
        EXPECT_EQ(counter.count, 0);
        EXPECT_EQ(files.ReadFile("saves/prefs.sav"), HEADER);
    }
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(files.ReadFile("saves/prefs.sav"), HEADER + "correct=2\nleft=3\n");
    { Prefs::Group nothing(prefs); }
    // A group without changes ends without a write.
    EXPECT_EQ(counter.count, 1);
    prefs.SetInt("left", 4);
    EXPECT_EQ(counter.count, 2);
    prefs.OnSave.Unsubscribe(&counter, &SaveCounter::Saved);
}

// The game's store: many changes in a burst, each reported at once, and the last one on disk
// by the time the store is gone (the game quitting).
TEST_F(QwPrefsTest, WritingInTheBackgroundKeepsEveryChangeAndTheLastOneAtTheEnd) {
    // Declared outside the scope so that it can be read after the store is gone.
    SaveCounter counter;
    {
        QwPrefs prefs(Saves());
        prefs.WriteInBackground();
        prefs.OnSave.Subscribe(&counter, &SaveCounter::Saved);
        for (int door = 1; door <= 200; ++door) {
            EXPECT_TRUE(prefs.SetInt("LeftDoorSelectedCount", door));
        }
        // The counter leaves before the store closes, so all 200 notifications must have come by
        // now: one for each change, even if the writer puts several changes into one write.
        prefs.OnSave.Unsubscribe(&counter, &SaveCounter::Saved);
    }
    EXPECT_EQ(counter.count, 200);
    // A fresh store sees the last value only if closing the first one waited for its writer.
    EXPECT_EQ(QwPrefs(Saves()).GetInt("LeftDoorSelectedCount", 0), 200);
}

TEST_F(QwPrefsTest, DeleteKeyKeepsTheOrderOfTheOthers) {
    QwPrefs prefs(Saves());
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.SetInt("c", 3);
    prefs.DeleteKey("b");
    prefs.SetInt("d", 4);
    // Replacing a value keeps its place, so c stays ahead of d, which was added after b had gone.
    prefs.SetInt("c", 5);
    EXPECT_EQ(PrefsTestFolder::Read(SaveFile()), HEADER + "a=1\nc=5\nd=4\n");
}

TEST_F(QwPrefsTest, KeyPrefixApplesOnlyToKeysNotAlreadyPrefixedOrStored) {
    QwPrefs prefs(Saves());
    prefs.SetInt("plain", 1);
    // From here on a key is looked up as given first: plain is already stored and stays plain,
    // fresh becomes p_fresh, and p_given is not prefixed twice.
    prefs.KeyPrefix = "p_";
    prefs.SetInt("plain", 2);
    prefs.SetInt("fresh", 3);
    prefs.SetInt("p_given", 4);

    EXPECT_EQ(prefs.GetInt("plain", 0), 2);
    EXPECT_TRUE(prefs.HasKey("p_fresh"));
    EXPECT_EQ(prefs.GetInt("fresh", 0), 3);
    EXPECT_TRUE(prefs.HasKey("p_given"));
    EXPECT_FALSE(prefs.HasKey("p_p_given"));
    // The three are plain, p_fresh and p_given.
    EXPECT_EQ(prefs.GetKeys().size(), 3u);
}

TEST_F(QwPrefsTest, AFolderThatCannotBeWrittenFailsTheSaveAndKeepsTheChangeInMemory) {
    engine::MemoryFileSystem files;
    QwPrefs prefs("saves", files);
    SaveCounter counter;
    prefs.OnSave.Subscribe(&counter, &SaveCounter::Saved);
    engine::Log::SetEchoToStderr(false);

    // Set only after the store has opened, so a good header-only pair exists for the failing save
    // to leave untouched.
    files.SetReadOnly(true);
    EXPECT_FALSE(prefs.SetInt("sfxVol", 7));
    EXPECT_FALSE(prefs.LastSaveSucceeded());
    EXPECT_EQ(prefs.GetInt("sfxVol", 0), 7);
    // A failed save does not notify; the event stands for writes that worked.
    EXPECT_EQ(counter.count, 0);
    EXPECT_EQ(files.ReadFile("saves/prefs.sav"), HEADER);

    files.SetReadOnly(false);
    EXPECT_TRUE(prefs.SetInt("musicVol", 3));
    EXPECT_EQ(counter.count, 1);
    // Each save writes the whole store, so the next one that works also carries the change that
    // failed before it.
    EXPECT_EQ(files.ReadFile("saves/prefs.sav"), HEADER + "sfxVol=7\nmusicVol=3\n");
    engine::Log::SetEchoToStderr(true);
    prefs.OnSave.Unsubscribe(&counter, &SaveCounter::Saved);
}

TEST_F(QwPrefsTest, AFolderThatCannotBeCreatedStillGivesAWorkingStore) {
    // A plain file in the path makes creating the folder below it fail, whatever rights the user
    // has.
    PrefsTestFolder::Write(folder.Path() / "blocker", "a file where the folder should be");
    engine::Log::SetEchoToStderr(false);
    QwPrefs prefs(folder.Path() / "blocker" / "SavesDir");
    // Opening does not throw. The failure shows in this flag and in the results of the setters,
    // while values go on living in memory.
    EXPECT_FALSE(prefs.LastSaveSucceeded());
    EXPECT_FALSE(prefs.SetBool("vibration", false));
    EXPECT_FALSE(prefs.GetBool("vibration", true));
    engine::Log::SetEchoToStderr(true);
}

// Reads fail while `failing` is set, as a file out of reach would (EIO, EMFILE, a lock).
class UnreadableFiles final : public engine::FileSystem {
public:
    // Keeps answering while reads fail, so the pair is seen to be there though out of reach, which
    // is not the same as absent.
    bool Exists(const std::filesystem::path& path) override { return files.Exists(path); }
    std::optional<std::string> ReadFile(const std::filesystem::path& path) override {
        if (failing) {
            // An exception and not an empty optional, which keeps a failed read apart from a
            // missing file.
            throw std::system_error(EIO, std::generic_category(), "cannot read " + path.string());
        }
        return files.ReadFile(path);
    }
    void CreateDirectories(const std::filesystem::path& folder) override {
        files.CreateDirectories(folder);
    }
    void WriteFile(const std::filesystem::path& path, std::string_view bytes) override {
        files.WriteFile(path, bytes);
    }
    void SyncFile(const std::filesystem::path& path) override { files.SyncFile(path); }
    void SyncDirectory(const std::filesystem::path& folder) override {
        files.SyncDirectory(folder);
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        files.Rename(from, to);
    }
    void Remove(const std::filesystem::path& path) override { files.Remove(path); }

    // Public, so that a test can look at the stored bytes while reads through this class fail.
    engine::MemoryFileSystem files;
    bool failing = false;
};

TEST_F(QwPrefsTest, APairThatCannotBeReadIsNeitherEmptiedNorOverwritten) {
    UnreadableFiles files;
    // The store is a temporary that is gone after this statement, which leaves only its files for
    // the next one.
    QwPrefs("saves", files).SetInt("profile_1_seed", 42);
    const std::optional<std::string> saved = files.files.ReadFile("saves/prefs.sav");

    engine::Log::SetEchoToStderr(false);
    files.failing = true;
    QwPrefs prefs("saves", files);
    EXPECT_FALSE(prefs.HasKey("profile_1_seed"));
    // The save is refused, since writing a store that lacks the unread entries would lose them.
    EXPECT_FALSE(prefs.SetInt("sfxVol", 7));
    EXPECT_EQ(prefs.GetInt("sfxVol", 0), 7) << "kept in memory";
    // A pair that cannot be read must not be taken for one that does not match, or the check would
    // wipe it.
    prefs.ValidateSaveFile();
    EXPECT_EQ(files.files.ReadFile("saves/prefs.sav"), saved);
    engine::Log::SetEchoToStderr(true);

    files.failing = false;
    // Reads the pair anew. The seed is back, and sfxVol is set once more below as a change on top
    // of it.
    prefs.Reload();
    EXPECT_EQ(prefs.GetInt("profile_1_seed", 0), 42);
    EXPECT_TRUE(prefs.SetInt("sfxVol", 7));
    EXPECT_EQ(files.files.ReadFile("saves/prefs.sav"), HEADER + "profile_1_seed=42\nsfxVol=7\n");
}

TEST_F(QwPrefsTest, ReloadDropsWhatIsOnlyInMemory) {
    engine::MemoryFileSystem files;
    QwPrefs prefs("saves", files);
    prefs.SetInt("kept", 1);
    engine::Log::SetEchoToStderr(false);
    files.SetReadOnly(true);
    prefs.SetInt("lost", 2);
    // Writing works again before the reload, and the unsaved key must still go: Reload takes what
    // is on disk and does not save first.
    files.SetReadOnly(false);
    engine::Log::SetEchoToStderr(true);

    prefs.Reload();
    EXPECT_TRUE(prefs.HasKey("kept"));
    EXPECT_FALSE(prefs.HasKey("lost"));
}

TEST_F(QwPrefsTest, InvalidUtf8IsStoredAsReplacementCharacters) {
    {
        QwPrefs prefs(Saves());
        prefs.SetString("name", "a\xFF"
                                "b");
        // Keys are converted like values. Every call converts its key in the same way, so reading
        // and deleting with the raw bytes find the entry.
        prefs.SetInt("key\xC0", 1);
        EXPECT_EQ(prefs.GetInt("key\xC0", 0), 1);
        EXPECT_TRUE(prefs.DeleteKey("key\xC0"));
        // Asks for the key in its stored form, to show that the entry itself went.
        EXPECT_FALSE(prefs.HasKey("key\xEF\xBF\xBD"));
        EXPECT_EQ(prefs.GetString("name", ""), "a\xEF\xBF\xBD"
                                               "b");
    }
    // The value was already replaced when it was set, so the restart reads back the same text the
    // session had.
    QwPrefs restarted(Saves());
    EXPECT_EQ(restarted.GetString("name", ""), "a\xEF\xBF\xBD"
                                               "b");
}

} // namespace
} // namespace doorsworth
