/*
 * Tests the editing helper behind the localisation files on a scratch folder with an English and a
 * French file. The fixture writes the files and lets the helper read them; the tests then edit
 * through the helper and compare its tags and tables in memory with the bytes on disk. Adding or
 * removing an entry reaches the disk at once, while a changed text waits for a save. The tags come
 * from the default file, EN, and a tag's place in that list is what RenameTag takes.
 */
#include "loc/LocHelper.h"

#include "LocTestFolder.h"

#include <engine/platform/Log.h>

#include <gtest/gtest.h>

namespace doorsworth {
namespace {

using Tags = std::vector<std::string>;

class LocHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Some tests provoke refusals and failed saves, so the echo to stderr is off until
        // TearDown.
        engine::Log::SetEchoToStderr(false);
        // The files must exist before RefreshAssets reads the folder. Back has no English text,
        // which shows that a tag with an empty text is kept.
        folder.Write("Loc_EN.txt", "Play\tPlay\nQuit\tQuit\nBack\t\n");
        folder.Write("Loc_fr.txt", "Play\tJouer\nQuit\tQuitter\nBack\tRetour\n");
        folder.Write("notes.md", "not a loc file");
        helper.RefreshAssets();
    }
    void TearDown() override { engine::Log::SetEchoToStderr(true); }

    // Finds a loaded file by its suffix, which the helper holds in capitals: Loc_fr.txt is "FR".
    // The reference points into the helper's list, so look the file up again after a call that may
    // reread the folder.
    LocFile& File(const std::string& suffix) {
        for (LocFile& file : helper.locFiles) {
            if (file.LanguageSuffix == suffix) {
                return file;
            }
        }
        throw std::runtime_error("no file " + suffix);
    }

    // The folder is declared before the helper because members are built in that order and the
    // helper takes the folder's path.
    LocTestFolder folder;
    LocHelper helper{folder.path};
};

TEST_F(LocHelperTest, RefreshReadsEveryTextFileAndTakesTagsFromTheDefault) {
    ASSERT_EQ(helper.locFiles.size(), 2u);
    ASSERT_NE(helper.DefaultFile(), nullptr);
    EXPECT_EQ(helper.DefaultFile()->LanguageSuffix, "EN");
    EXPECT_EQ(helper.tags, (Tags{"Play", "Quit", "Back"}));
    EXPECT_FALSE(helper.assetHaveChanges);

    // HasDefaultFile still says yes with the loaded list emptied, whereas DefaultFile looks in
    // that list and returns null.
    helper.ClearLocFiles();
    EXPECT_TRUE(helper.HasDefaultFile());
    EXPECT_EQ(helper.DefaultFile(), nullptr);
}

// A new line gets the placeholder tag "ENTER TAG". The second call finds that tag already there
// and changes nothing, so the tag stays unique until it is renamed.
TEST_F(LocHelperTest, AddEntryTwiceAddsItOnceToEveryFile) {
    helper.CreateNewLine();
    helper.CreateNewLine();
    EXPECT_EQ(helper.tags, (Tags{"Play", "Quit", "Back", "ENTER TAG"}));
    EXPECT_EQ(folder.Read("Loc_fr.txt"), "Play\tJouer\nQuit\tQuitter\nBack\tRetour\nENTER TAG\t\n");
}

TEST_F(LocHelperTest, RemoveEntryRemovesFromEveryFileAndSaves) {
    helper.RemoveEntry("Quit");
    EXPECT_EQ(helper.tags, (Tags{"Play", "Back"}));
    EXPECT_EQ(folder.Read("Loc_EN.txt"), "Play\tPlay\nBack\t\n");
    EXPECT_EQ(folder.Read("Loc_fr.txt"), "Play\tJouer\nBack\tRetour\n");
}

TEST_F(LocHelperTest, RenamingATagRenamesItEverywhereAndKeepsTexts) {
    helper.RenameTag(1, "QuitButton");
    EXPECT_EQ(helper.tags, (Tags{"Play", "QuitButton", "Back"}));
    EXPECT_EQ(*File("FR").Data.Find("QuitButton"), "Quitter");
    EXPECT_FALSE(File("FR").Data.Contains("Quit"));
    EXPECT_EQ(*File("EN").Data.Find("QuitButton"), "Quit");
}

TEST_F(LocHelperTest, RenameFollowsTagsInAFileWithAnotherOrder) {
    // Place 0 is Play in the default file but Back in this one. The rename has to go by the old
    // tag's name, as going by place would turn Back into PlayButton here.
    folder.Write("Loc_de.txt", "Back\tZurueck\nPlay\tSpielen\n");
    helper.RefreshAssets();
    helper.RenameTag(0, "PlayButton");
    EXPECT_EQ(File("DE").Data.Entries(),
              (std::vector<LocTable::Entry>{{"Back", "Zurueck"}, {"PlayButton", "Spielen"}}));
}

// Going ahead would leave two entries with one tag, so both tags and their texts must stay as they
// were.
TEST_F(LocHelperTest, RenameOntoAnExistingTagIsRefused) {
    helper.RenameTag(0, "Quit");
    EXPECT_EQ(helper.tags, (Tags{"Play", "Quit", "Back"}));
    EXPECT_EQ(*File("FR").Data.Find("Play"), "Jouer");
    EXPECT_EQ(*File("FR").Data.Find("Quit"), "Quitter");
}

TEST_F(LocHelperTest, FilterMatchesTagsAndTextsIgnoringCase) {
    EXPECT_TRUE(helper.CheckSearchFilter("Back"));
    helper.filterEntry = "QUIT";
    EXPECT_TRUE(helper.CheckSearchFilter("Quit"));
    EXPECT_FALSE(helper.CheckSearchFilter("Play"));
    // "jou" occurs only in the French text Jouer, so Play is found through a translation and not
    // through its tag.
    helper.filterEntry = "jou";
    EXPECT_TRUE(helper.CheckSearchFilter("Play"));
    EXPECT_FALSE(helper.CheckSearchFilter("Back"));
}

// The edit has spaces at both ends and is not yet on disk. Trimming must neither lose it nor leave
// the file untrimmed, and it clears the unsaved mark.
TEST_F(LocHelperTest, TrimSavesPendingEditsThenStripsEveryFile) {
    helper.SetText(File("FR"), "Back", "  Retour ");
    helper.assetHaveChanges = true;
    helper.TrimLoc();
    EXPECT_EQ(*File("FR").Data.Find("Back"), "Retour");
    EXPECT_EQ(folder.Read("Loc_fr.txt"), "Play\tJouer\nQuit\tQuitter\nBack\tRetour\n");
    EXPECT_FALSE(helper.assetHaveChanges);
}

TEST_F(LocHelperTest, TextEditsReachTheDiskOnlyOnSave) {
    helper.SetText(File("FR"), "Play", "Lancer");
    // Setting a text for an unknown tag adds no entry: the file saved below still has its three
    // lines.
    helper.SetText(File("FR"), "Absent", "ignored");
    EXPECT_EQ(folder.Read("Loc_fr.txt"), "Play\tJouer\nQuit\tQuitter\nBack\tRetour\n");
    int focusDropped = 0;
    helper.loseFocus = [&] { ++focusDropped; };
    helper.SaveAsset(true);
    EXPECT_EQ(focusDropped, 1);
    EXPECT_EQ(folder.Read("Loc_fr.txt"), "Play\tLancer\nQuit\tQuitter\nBack\tRetour\n");
}

// A file that cannot be written (here a folder now stands at its path) must not be reread
// over the edits: they stay in the editor, still marked unsaved, until a save succeeds.
TEST_F(LocHelperTest, AFailedSaveKeepsTheEditsAndTheUnsavedMark) {
    helper.SetText(File("FR"), "Play", "Lancer");
    helper.assetHaveChanges = true;
    std::filesystem::remove(folder.path / "Loc_fr.txt");
    std::filesystem::create_directory(folder.path / "Loc_fr.txt");

    EXPECT_FALSE(helper.SaveAsset(true));
    ASSERT_EQ(helper.locFiles.size(), 2u);
    EXPECT_EQ(*File("FR").Data.Find("Play"), "Lancer");
    EXPECT_TRUE(helper.assetHaveChanges);

    std::filesystem::remove(folder.path / "Loc_fr.txt");
    EXPECT_TRUE(helper.SaveAsset(true));
    EXPECT_EQ(folder.Read("Loc_fr.txt"), "Play\tLancer\nQuit\tQuitter\nBack\tRetour\n");
    EXPECT_FALSE(helper.assetHaveChanges);
}

// Typed suffixes are put in capitals and cut to two letters, so "itx" becomes "IT". A name is
// accepted when it has both letters and no file with that suffix exists yet: "fr" fails as taken,
// "d" as too short.
TEST_F(LocHelperTest, NewFileNameChecks) {
    struct Case {
        const char* typed;
        const char* shown;
        bool accepted;
    };
    const Case cases[] = {
        {"fr", "FR", false}, {"en", "EN", false}, {"d", "D", false},
        {"", "", false},     {"de", "DE", true},  {"itx", "IT", true},
    };
    for (const Case& c : cases) {
        helper.newFilename = LocHelper::NormaliseSuffix(c.typed);
        EXPECT_EQ(helper.newFilename, c.shown);
        EXPECT_EQ(helper.CheckFileName(), c.accepted) << c.typed;
    }
}

TEST_F(LocHelperTest, CreateNewFileWritesEveryTagWithEmptyTexts) {
    ASSERT_TRUE(helper.CreateNewFile("DE"));
    EXPECT_EQ(folder.Read("Loc_DE.txt"), "Play\t\nQuit\t\nBack\t\n");
    EXPECT_EQ(helper.locFiles.size(), 3u);
    // A suffix that could lead out of the folder is refused, as is an empty one, and the last
    // check makes sure that nothing was written.
    EXPECT_FALSE(helper.CreateNewFile("../x"));
    EXPECT_FALSE(helper.CreateNewFile(""));
    EXPECT_FALSE(std::filesystem::exists(folder.path.parent_path() / "Loc_../x.txt"));
}

TEST_F(LocHelperTest, WithoutDefaultFileCreatingOneUsesTheCurrentTags) {
    std::filesystem::remove(folder.path / "Loc_EN.txt");
    helper.RefreshAssets();
    EXPECT_FALSE(helper.HasDefaultFile());
    // With no default file to take the tag, a new line is not added anywhere, so the French file
    // keeps its three entries.
    helper.CreateNewLine();
    EXPECT_EQ(folder.Read("Loc_fr.txt"), "Play\tJouer\nQuit\tQuitter\nBack\tRetour\n");
    ASSERT_TRUE(helper.CreateNewFile(std::string(LocHelper::DEFAULT_LOCFILE)));
    EXPECT_TRUE(helper.HasDefaultFile());
    EXPECT_EQ(helper.tags, (Tags{"Play", "Quit", "Back"}));
}

TEST_F(LocHelperTest, LineHeightStaysWithinOneAndTen) {
    helper.LowerLineHeight();
    EXPECT_EQ(helper.lineMultiplier, 1);
    // Nine raises lead from 1 to 10; the other six must have no effect.
    for (int i = 0; i < 15; ++i) {
        helper.RaiseLineHeight();
    }
    EXPECT_EQ(helper.lineMultiplier, 10);
}

TEST(LocHelperFolderTest, FolderUnderTheDataFolder) {
    EXPECT_EQ(LocHelper::FolderUnder("/data"), std::filesystem::path("/data/Resources/Data"));
}

} // namespace
} // namespace doorsworth
