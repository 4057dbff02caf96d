/*
 * Checks that a key-value store keeps integers, floats and strings with their types, and that its
 * text form copes with awkward characters and damaged lines. A change is written out before the
 * call returns, and the bool result tells whether that worked. A new store on the same path reads
 * back what reached the file system.
 */
#include "engine/storage/KeyValueStore.h"
#include "engine/platform/Log.h"
#include "engine/storage/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(KeyValueStoreTest, KeepsTypedEntriesWithAnyCharactersAcrossRestarts) {
    MemoryFileSystem files;
    // Holds characters the line format itself uses, plus a backslash followed by a plain t, which
    // must not come back as a tab.
    const std::string awkward = "tab\tline\nreturn\rback\\slash=\\t";
    {
        KeyValueStore store("data/store.kv", files);
        EXPECT_TRUE(store.SetInteger("big", std::numeric_limits<std::int64_t>::min()));
        EXPECT_TRUE(store.SetFloat("real", 0.1f));
        EXPECT_TRUE(store.SetString(awkward, awkward));
        EXPECT_TRUE(store.SetString("empty", ""));
        EXPECT_TRUE(store.SetInteger("gone", 1));
        EXPECT_TRUE(store.DeleteKey("gone"));
    }
    // Drops what was not synced, so the store must have synced its changes by itself.
    files.PowerCut();
    KeyValueStore store("data/store.kv", files);
    EXPECT_EQ(store.Get("big"), KeyValueStore::Value(std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ(store.Get("real"), KeyValueStore::Value(0.1f));
    EXPECT_EQ(store.Get(awkward), KeyValueStore::Value(awkward));
    EXPECT_EQ(store.Get("empty"), KeyValueStore::Value(std::string()));
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.Get("gone"), std::nullopt);
}

TEST(KeyValueStoreTest, SkipsDamagedLinesAndKeepsTheRest) {
    Log::SetEchoToStderr(false);
    // A line needs a known type, a key and a fully valid value: 7x is refused rather than read as
    // 7, and so is a value ending in a lone backslash.
    const auto entries = KeyValueStore::Parse("#header\n"
                                              "i\tgood\t7\n"
                                              "i\tbadNumber\t7x\n"
                                              "x\tbadType\t1\n"
                                              "s\tbadEscape\t\\q\n"
                                              "s\tnoValue\n"
                                              "f\treal\t2.5\n"
                                              "s\ttrailing\tend\\");
    Log::SetEchoToStderr(true);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.at("good"), KeyValueStore::Value(std::int64_t{7}));
    EXPECT_EQ(entries.at("real"), KeyValueStore::Value(2.5f));
}

TEST(KeyValueStoreTest, AChangeThatCannotBeWrittenStaysInMemory) {
    MemoryFileSystem files;
    KeyValueStore store("data/store.kv", files);
    ASSERT_TRUE(store.SetInteger("kept", 1));
    Log::SetEchoToStderr(false);
    files.SetReadOnly(true);
    EXPECT_FALSE(store.SetInteger("memory", 2));
    // Clears the memory although the write fails, so this store loses "kept" while a second store
    // still finds it in the file.
    EXPECT_FALSE(store.DeleteAll());
    files.SetReadOnly(false);
    Log::SetEchoToStderr(true);
    EXPECT_FALSE(store.HasKey("kept"));
    EXPECT_TRUE(KeyValueStore("data/store.kv", files).HasKey("kept"));
}

} // namespace
} // namespace engine
