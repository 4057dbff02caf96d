/*
 * Covers the editor's side of a text file: a LocFile reads its path into Data on construction, is
 * edited in memory, and writes back through SaveFile. Parsing and suffix rules are tested on plain
 * strings, the rest on files in a LocTestFolder.
 */
#include "loc/LocFile.h"

#include "LocTestFolder.h"

#include <engine/platform/Log.h>

#include <gtest/gtest.h>

namespace doorsworth {
namespace {

using Entries = std::vector<LocTable::Entry>;

TEST(LocFileTest, SuffixIsTwoCharactersAfterTheLastUnderscore) {
    EXPECT_EQ(LocFile::GetAssetSuffix("/a_b/Loc_en.txt"), "EN");
    EXPECT_EQ(LocFile::GetAssetSuffix("Loc_ZH.txt"), "ZH");
    // One character is enough for a suffix, and the result is upper-cased.
    EXPECT_EQ(LocFile::GetAssetSuffix("Loc_x"), "X");
    EXPECT_EQ(LocFile::GetAssetSuffix("Loc_"), "");
    EXPECT_EQ(LocFile::GetAssetSuffix("nounderscore.txt"), "");
    // An underscore in a folder name does not count.
    EXPECT_EQ(LocFile::GetAssetSuffix("/my_project/notes.txt"), "");
}

TEST(LocFileTest, EditorReaderKeepsEveryLine) {
    // Seven lines give five entries. The line with two tabs becomes an empty pair, the blank line
    // repeats that empty tag, and the second Greeting is a duplicate. If \r\n counted as two line
    // ends, an empty pair would stand before "# note".
    const LocTable data = LocFile::ParseData("Greeting\tHello<br>world\r\n"
                                             "# note\tabout\r"
                                             "TwoTabs\tone\ttwo\n"
                                             "Bare comment\n"
                                             "\n"
                                             "Greeting\tsecond copy\n"
                                             "Last\tend");
    const Entries expected = {
        {"Greeting", "Hello<br>world"}, {"# note", "about"}, {"", ""},
        {"Bare comment", ""},           {"Last", "end"},
    };
    EXPECT_EQ(data.Entries(), expected);
}

TEST(LocFileTest, CrLfCountsAsOneLineEnd) {
    EXPECT_EQ(LocFile::ParseData("A\t1\r\n\r\nB\t2\r\n").Entries(),
              (Entries{{"A", "1"}, {"", ""}, {"B", "2"}}));
}

TEST(LocFileTest, SaveWritesEntriesInOrderAndReadsBackTheSame) {
    LocTestFolder folder;
    const auto path = folder.Write("Loc_fr.txt", "\xEF\xBB\xBF"
                                                 "Z\tlast<br>line\r\nA\tfirst\n");
    LocFile file(path);
    EXPECT_EQ(file.LanguageSuffix, "FR");
    EXPECT_TRUE(file.IsVisible);
    // A byte-order mark written by another tool is not part of the first tag.
    EXPECT_EQ(file.GetTagsList(), (std::vector<std::string>{"Z", "A"}));

    file.Data.Set("A", "premier");
    file.Remove("Z");
    file.Data.Add("Multi", "two\nlines\twith tab");
    ASSERT_TRUE(file.SaveFile());
    // The byte-order mark is gone. The newline and tab inside the text became a break tag and a
    // space, since raw ones would split the line or give it a second tab.
    EXPECT_EQ(folder.Read("Loc_fr.txt"), "A\tpremier\nMulti\ttwo<br>lines with tab\n");

    LocFile again(path);
    EXPECT_EQ(again.Data.Entries(),
              (Entries{{"A", "premier"}, {"Multi", "two<br>lines with tab"}}));
}

TEST(LocFileTest, MissingFileGivesEmptyDataAndFailedSaveIsReported) {
    engine::Log::SetEchoToStderr(false);
    LocTestFolder folder;
    // Nothing creates the folder absent, so there is no file to read and no place to write; the
    // suffix still comes from the path.
    LocFile file(folder.path / "absent" / "Loc_de.txt");
    EXPECT_TRUE(file.Data.Empty());
    EXPECT_EQ(file.LanguageSuffix, "DE");
    EXPECT_FALSE(file.SaveFile());
    engine::Log::SetEchoToStderr(true);
}

TEST(LocFileTest, TrimStripsOnlySpacesAndKeepsTheFirstOfCollidingTags) {
    LocTestFolder folder;
    // Before trimming, "  Play " and "Play" are different tags. Trimming makes them collide and
    // the first text stays. The last line shrinks to an empty pair and falls into the one left by
    // the two-tab line, so four entries become two.
    LocFile file(folder.Write("Loc_en.txt", "  Play \t Play  \nTab\t\tx\nPlay\tdup\n \t \n"));
    engine::Log::SetEchoToStderr(false);
    file.Trim();
    engine::Log::SetEchoToStderr(true);
    EXPECT_EQ(file.Data.Entries(), (Entries{{"Play", "Play"}, {"", ""}}));

    // Only U+0020: a no-break space is part of the text.
    LocFile nbsp(folder.Write("Loc_fr.txt", "Quit\t \xC2\xA0?\n"));
    nbsp.Trim();
    EXPECT_EQ(*nbsp.Data.Find("Quit"), "\xC2\xA0?");

    LocFile tabs(folder.Write("Loc_it.txt", "\tTag\t\n"));
    EXPECT_EQ(tabs.Data.Entries(), (Entries{{"", ""}}));
}

TEST(LocFileTest, VisibilityToggles) {
    LocTestFolder folder;
    LocFile file(folder.Write("Loc_es.txt", ""));
    file.ToggleVisibility();
    EXPECT_FALSE(file.IsVisible);
    file.ToggleVisibility();
    EXPECT_TRUE(file.IsVisible);
}

} // namespace
} // namespace doorsworth
