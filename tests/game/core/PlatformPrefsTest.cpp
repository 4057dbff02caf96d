/*
 * Tests PlatformPrefs against an in-memory file system: how typed values are stored and converted,
 * which operations signal OnSave, and how the key prefix works. Opening a second store on the same
 * path stands for a restart of the game, so whatever it reads must have reached the file. Defaults
 * are chosen to differ from the expected results, which shows whether a value came from the entry
 * or from the fallback.
 */
#include "core/PlatformPrefs.h"

#include "engine/storage/MemoryFileSystem.h"

#include <gtest/gtest.h>

namespace doorsworth {
namespace {

struct SaveCounter {
    void Saved() { ++count; }
    int count = 0;
};

class PlatformPrefsTest : public ::testing::Test {
protected:
    PlatformPrefsTest() { files.CreateDirectories("data"); }

    // Outlives the stores a test creates, so a later store on the same path finds what an earlier
    // one wrote.
    engine::MemoryFileSystem files;
};

TEST_F(PlatformPrefsTest, MapsEachTypeOntoThePlatformEntriesAndKeepsThemAcrossRestarts) {
    {
        PlatformPrefs prefs("data/store.kv", files);
        prefs.SetInt("lastusedprofile", 3);
        prefs.SetFloat("sfxVol", -10.5f);
        prefs.SetString("forceLanguage", "ja");
        prefs.SetBool("vibration", true);
        prefs.SetBool("fakebuttons", false);
        prefs.SetLong("CorrectDoorSelectedCount", 5000000000LL);
    }
    PlatformPrefs prefs("data/store.kv", files);
    EXPECT_EQ(prefs.GetInt("lastusedprofile", 0), 3);
    EXPECT_EQ(prefs.GetFloat("sfxVol", 0.0f), -10.5f);
    EXPECT_EQ(prefs.GetString("forceLanguage", ""), "ja");
    EXPECT_TRUE(prefs.GetBool("vibration", false));
    EXPECT_FALSE(prefs.GetBool("fakebuttons", true));
    // Bools are integer entries.
    EXPECT_EQ(prefs.GetInt("vibration", -1), 1);
    EXPECT_EQ(prefs.GetInt("fakebuttons", -1), 0);
    // Kept whole rather than cut to 32 bits; an int read of it does not fit and reads as 0.
    EXPECT_EQ(prefs.GetLong("CorrectDoorSelectedCount", 0), 5000000000LL);
    // 5000000000 is above the 32-bit maximum of 2147483647. The result is 0 and not the default 7,
    // because the default is for keys that are absent, as the next check shows.
    EXPECT_EQ(prefs.GetInt("CorrectDoorSelectedCount", 7), 0);
    EXPECT_EQ(prefs.GetInt("absent", 7), 7);
    EXPECT_TRUE(prefs.GetBool("absent", true));
}

// The default is true in all three reads, so a false can only come from the entry itself. A float
// 1.0 and the text "True" do not count as true either.
TEST_F(PlatformPrefsTest, OnlyAnIntegerEntryOfExactlyOneReadsAsTrue) {
    PlatformPrefs prefs("data/store.kv", files);
    prefs.SetInt("two", 2);
    prefs.SetFloat("oneFloat", 1.0f);
    prefs.SetString("trueText", "True");
    EXPECT_FALSE(prefs.GetBool("two", true));
    EXPECT_FALSE(prefs.GetBool("oneFloat", true));
    EXPECT_FALSE(prefs.GetBool("trueText", true));
}

TEST_F(PlatformPrefsTest, ReadsAnEntryOfAnotherTypeAsThatTypeOrZero) {
    PlatformPrefs prefs("data/store.kv", files);
    prefs.SetString("word", "hello");
    prefs.SetString("number", "12");
    prefs.SetFloat("real", 2.75f);
    // A text that is no number gives 0 rather than the default 5, while "12" is parsed. The float
    // 2.75 loses its fraction and reads as 2.
    EXPECT_EQ(prefs.GetInt("word", 5), 0);
    EXPECT_EQ(prefs.GetInt("number", 5), 12);
    EXPECT_EQ(prefs.GetInt("real", 5), 2);
    EXPECT_EQ(prefs.GetString("real", ""), "2.75");
}

TEST_F(PlatformPrefsTest, SettersSignalOnSaveAndDeletionsDoNot) {
    PlatformPrefs prefs("data/store.kv", files);
    SaveCounter counter;
    prefs.OnSave.Subscribe(&counter, &SaveCounter::Saved);
    prefs.SetInt("a", 1);
    prefs.SetBool("b", true);
    prefs.DeleteKey("a");
    prefs.DeleteKey("absent");
    // The two setters account for both signals; neither deletion adds one, whether the key existed
    // or not.
    EXPECT_EQ(counter.count, 2);
    EXPECT_FALSE(prefs.HasKey("a"));
    prefs.DeleteAll();
    EXPECT_EQ(counter.count, 2);
    EXPECT_FALSE(prefs.HasKey("b"));
    // The counter is destroyed before prefs, so its subscription is ended while both still exist.
    prefs.OnSave.Unsubscribe(&counter, &SaveCounter::Saved);

    // Deletions do not signal, yet they must reach the file: a store opened afterwards no longer
    // has the key.
    PlatformPrefs restarted("data/store.kv", files);
    EXPECT_FALSE(restarted.HasKey("b"));
}

TEST_F(PlatformPrefsTest, CannotListItsKeysAndReloadKeepsEverything) {
    PlatformPrefs prefs("data/store.kv", files);
    prefs.SetInt("a", 1);
    const std::vector<std::optional<std::string>> keys = prefs.GetKeys();
    // The answer is one empty entry however many keys are stored, so its size must not be taken
    // for a key count.
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], std::nullopt);
    prefs.Reload();
    EXPECT_EQ(prefs.GetInt("a", 0), 1);
}

TEST_F(PlatformPrefsTest, KeyPrefixIsPutInFrontOfKeysWithoutIt) {
    PlatformPrefs prefs("data/store.kv", files);
    prefs.SetInt("plain", 1);
    prefs.KeyPrefix = "p_";
    EXPECT_FALSE(prefs.HasKey("plain"));
    // With the prefix set this writes "p_plain" and leaves "plain" alone. The next check asks for
    // "p_plain" and finds it, so a key that already carries the prefix does not get it twice.
    prefs.SetInt("plain", 2);
    EXPECT_TRUE(prefs.HasKey("p_plain"));
    prefs.KeyPrefix.clear();
    // Without the prefix the first entry is visible again with its old value 1, which shows that
    // the two are separate.
    EXPECT_EQ(prefs.GetInt("plain", 0), 1);
}

} // namespace
} // namespace doorsworth
