/*
 * Checks which store Prefs::Instance creates for each platform and that tests can put their own in
 * its place. The instance is created on demand and then kept, so a platform override takes effect
 * only after ResetInstance. File stores go under a temporary folder through the data folder
 * override.
 */
#include "core/Prefs.h"
#include "core/PlatformPrefs.h"
#include "core/PrefsTestFolder.h"
#include "core/QwPrefs.h"
#include "support/FreshState.h"

#include "engine/platform/Platform.h"
#include "engine/storage/MemoryFileSystem.h"

#include <gtest/gtest.h>

namespace doorsworth {
namespace {

class PrefsInstanceTest : public ::testing::Test {
protected:
    // First, so that it is the last to go.
    testing::FreshState fresh;

    // Set before a test first asks for the instance, so that a file store is created in the
    // temporary folder.
    void SetUp() override { engine::Platform::SetDataFolderOverride(folder.Path()); }

    testing::PrefsTestFolder folder;
};

TEST_F(PrefsInstanceTest, PicksTheStoreOfThePlatform) {
    const std::pair<engine::PlatformId, bool> cases[] = {
        {engine::PlatformId::Standalone, false},
        {engine::PlatformId::Android, false},
        {engine::PlatformId::IPhone, false},
        {engine::PlatformId::TvOS, true},
    };
    for (const auto& [platform, platformStore] : cases) {
        SCOPED_TRACE(std::string(engine::Platform::Name(platform)));
        // Without this the store made for the previous platform would be returned again.
        Prefs::ResetInstance();
        engine::Platform::SetOverride(platform);
        Prefs& prefs = Prefs::Instance();
        EXPECT_EQ(&Prefs::Instance(), &prefs);
        EXPECT_EQ(dynamic_cast<PlatformPrefs*>(&prefs) != nullptr, platformStore);
        if (auto* files = dynamic_cast<QwPrefs*>(&prefs)) {
            EXPECT_EQ(files->DirectoryPath(), folder.Path() / "SavesDir");
            // No value has been set, so creating the store is enough to put the checksum file on
            // disk.
            EXPECT_TRUE(std::filesystem::exists(folder.Path() / "SavesDir" / "prefs.md5"));
        }
        EXPECT_EQ(prefs.KeyPrefix, "");
    }
}

TEST_F(PrefsInstanceTest, CanBeReplaced) {
    engine::MemoryFileSystem files;
    auto store = std::make_unique<QwPrefs>("saves", files);
    // Taken before the move, after which store is empty and could not be compared with the
    // instance.
    Prefs* replacement = store.get();
    Prefs::SetInstance(std::move(store));
    EXPECT_EQ(&Prefs::Instance(), replacement);
    // The replacement works on the local files object, so it has to be dropped before that goes
    // out of scope. The next Instance call then creates a default store.
    Prefs::ResetInstance();
    EXPECT_NE(dynamic_cast<QwPrefs*>(&Prefs::Instance()), nullptr);
}

} // namespace
} // namespace doorsworth
