/*
 * Runs the preferences tool in-process, as its command line would, and checks its exit code, its
 * two output streams and the save files it leaves behind. The fixture's Run puts the temporary
 * saves folder in front of the arguments. Exit code 0 means success, 1 a missing key or a save
 * that fails its checksum, and 2 wrong usage, which also prints the usage text. Commands that fail
 * must leave the stored bytes as they were.
 */
#include "PrefsTool.h"

#include "core/Checksum.h"
#include "core/PrefsTestFolder.h"
#include "core/QwPrefs.h"

#include "engine/platform/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace doorsworth {
namespace {

using ::testing::HasSubstr;

class PrefsToolTest : public ::testing::Test {
protected:
    // Both streams are emptied first, so a check sees the output of the latest command alone. The
    // arguments are taken by value because the folder option is inserted into them.
    int Run(std::vector<std::string> arguments) {
        out.str("");
        err.str("");
        arguments.insert(arguments.begin(), {"--saves", saves.string()});
        return PrefsTool::Run(arguments, out, err);
    }

    testing::PrefsTestFolder folder;
    // Initialised from folder, which therefore has to be declared before it.
    std::filesystem::path saves = folder.Path() / "SavesDir";
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(PrefsToolTest, SetsTypedValuesThatTheGameReadsBack) {
    EXPECT_EQ(Run({"set", "forceLanguage", "string", "zh"}), 0);
    EXPECT_EQ(Run({"set", "sfxVol", "float", "-10.5"}), 0);
    EXPECT_EQ(Run({"set", "vibration", "bool", "false"}), 0);
    EXPECT_EQ(Run({"set", "lastusedprofile", "int", "2"}), 0);
    EXPECT_EQ(Run({"set", "SavedMoves", "long", "5000000000"}), 0);

    // Reads through the game's own store class, so the tool and the game must agree on the format
    // and the checksum.
    QwPrefs prefs(saves);
    EXPECT_EQ(prefs.GetString("forceLanguage", ""), "zh");
    EXPECT_EQ(prefs.GetFloat("sfxVol", 0.0f), -10.5f);
    EXPECT_FALSE(prefs.GetBool("vibration", true));
    EXPECT_EQ(prefs.GetInt("lastusedprofile", 0), 2);
    EXPECT_EQ(prefs.GetLong("SavedMoves", 0), 5000000000LL);

    EXPECT_EQ(Run({"list"}), 0);
    // Entries are listed in the order they were first set, not by name, and bools appear as the
    // text that is stored.
    EXPECT_EQ(out.str(), "forceLanguage=zh\nsfxVol=-10.5\nvibration=False\nlastusedprofile=2\n"
                         "SavedMoves=5000000000\n");
    EXPECT_EQ(Run({"get", "vibration"}), 0);
    EXPECT_EQ(out.str(), "False\n");
    EXPECT_EQ(Run({"delete", "vibration"}), 0);
    // The key was deleted just above, so both reading it and deleting it again now end with 1.
    EXPECT_EQ(Run({"get", "vibration"}), 1);
    EXPECT_EQ(Run({"delete", "vibration"}), 1);
}

TEST_F(PrefsToolTest, RefusesBadInputWithoutTouchingTheStore) {
    ASSERT_EQ(Run({"set", "kept", "int", "1"}), 0);
    const std::string before = testing::PrefsTestFolder::Read(saves / "prefs.sav");
    // The first row leaves just the folder option, without a command. The others cover an unknown
    // command, missing arguments, values that do not parse as their type, an int beyond 32 bits
    // and an unknown type.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"frobnicate"},
        {"get"},
        {"set", "key", "int"},
        {"set", "key", "int", "1.5"},
        {"set", "key", "int", "99999999999"},
        {"set", "key", "float", "abc"},
        {"set", "key", "bool", "yes"},
        {"set", "key", "colour", "red"},
    };
    for (const auto& arguments : bad) {
        EXPECT_EQ(Run(arguments), 2);
        EXPECT_THAT(err.str(), HasSubstr("usage:"));
    }
    EXPECT_EQ(testing::PrefsTestFolder::Read(saves / "prefs.sav"), before);
    // Calls the tool directly, because Run would supply the folder that has to be missing here.
    // Asking for help is not an error and returns 0.
    EXPECT_EQ(PrefsTool::Run({"--saves"}, out, err), 2);
    EXPECT_EQ(PrefsTool::Run({"--help"}, out, err), 0);
}

TEST_F(PrefsToolTest, ASaveThatFailsItsChecksumIsReportedAndLeftAsItIsUnlessForced) {
    ASSERT_EQ(Run({"set", "kept", "int", "1"}), 0);
    // The added line changes the text while prefs.md5 still holds the checksum of the old one. The
    // temporary stream closes at the end of the statement, so the change is on disk before the
    // next read.
    std::ofstream(saves / "prefs.sav", std::ios::app) << "cheat=1\n";
    const std::string damaged = testing::PrefsTestFolder::Read(saves / "prefs.sav");
    for (const std::vector<std::string>& command : {std::vector<std::string>{"list"},
                                                    {"get", "kept"},
                                                    {"set", "kept", "int", "2"},
                                                    {"delete", "kept"}}) {
        SCOPED_TRACE(command[0]);
        EXPECT_EQ(Run(command), 1);
        EXPECT_THAT(err.str(), HasSubstr("checksum mismatch: the game will discard this save"));
        EXPECT_EQ(out.str(), "");
        // Even set and delete must not write: saving would replace the damaged text and give it a
        // valid checksum.
        EXPECT_EQ(testing::PrefsTestFolder::Read(saves / "prefs.sav"), damaged);
    }
    // With --force the damaged content is dropped rather than repaired, so both kept and cheat are
    // gone. The new pair matches again, and the following list works without the option.
    EXPECT_EQ(Run({"--force", "set", "fresh", "int", "2"}), 0);
    EXPECT_EQ(Run({"list"}), 0);
    EXPECT_EQ(out.str(), "fresh=2\n");
}

TEST_F(PrefsToolTest, ReadingAFolderWithoutASaveWritesNothing) {
    EXPECT_EQ(Run({"list"}), 0);
    EXPECT_EQ(Run({"get", "sfxVol"}), 1);
    // Not even the folder may be created by a command that just reads.
    EXPECT_FALSE(std::filesystem::exists(saves));
}

} // namespace
} // namespace doorsworth
