/*
 * Exercises a command-line tool that prints a mansion as JSON, from its option parser to complete
 * runs. Arguments go through InspectOptions, a game comes from a given seed or from a save folder,
 * room resource counts come from a scene file unless options replace them, and MansionJson writes
 * the result. RunTool calls the tool inside the test process and collects its status, both streams
 * and the engine's log lines. Save tests first write a real store through GameProgression, then
 * compare folder snapshots, because the tool must read a player's files without changing them.
 */
#include "InspectOptions.h"
#include "InspectTool.h"
#include "MansionJson.h"
#include "ModelFixture.h"
#include "RoomResourcesFile.h"
#include "StoreFixture.h"

#include "core/QwPrefs.h"
#include "model/GameProgression.h"

#include "engine/data/JsonWriter.h"
#include "engine/platform/Log.h"
#include "engine/resources/AssetsFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace doorsworth::inspect {
namespace {

namespace fs = std::filesystem;

using MansionInspectorTest = doorsworth::testing::ModelTest;

// The search resumes one character after each match, so overlapping matches count too: \"aa\" is
// found twice in \"aaa\".
std::size_t Occurrences(const std::string& text, const std::string& needle) {
    std::size_t count = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
        ++count;
    }
    return count;
}

// Binary mode keeps line endings as they are, so equal strings mean equal bytes. A file that
// cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The temporary stream is closed at the end of this statement, so the bytes are on file before
    // a caller reads or copies them. An existing file is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every file under `folder` with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Folders get a marker as their value, so a new or vanished empty folder also makes two
        // snapshots differ. The map sorts by relative path, which makes the order of the directory
        // walk irrelevant.
        files[fs::relative(entry.path(), folder).string()] =
            entry.is_regular_file() ? ReadAll(entry.path()) : "<folder>";
    }
    return files;
}

// The JSON text read back, without the top-level keys given.
engine::JsonDocument WithoutKeys(const std::string& text, std::initializer_list<const char*> keys) {
    // Works on the parsed document, because cutting keys out of the text would leave stray commas
    // and depend on the layout.
    engine::JsonDocument document = engine::JsonDocument::parse(text);
    for (const char* key : keys) {
        document.erase(key);
    }
    return document;
}

// What one run leaves behind. The log lines are kept apart from err, so a test can count warnings
// without mixing them with the tool's own messages.
struct RunResult {
    int status;
    std::string out;
    std::string err;
    std::vector<std::string> logged;
};

// Runs the tool in this process; engine log lines are caught instead of echoed.
RunResult RunTool(std::vector<std::string> args) {
    RunResult result{};
    // The sink writes into the local result by reference, so the previous sink has to be back in
    // place before this function returns.
    auto previous = engine::Log::SetSink(
        [&](engine::LogChannel, std::string_view line) { result.logged.emplace_back(line); });
    engine::Log::SetEchoToStderr(false);
    // The views point into args, which is taken by value and therefore outlives the call to Run.
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    result.status = InspectTool::Run(views, engine::ExecutablePath(), out, err);
    // Echo is switched on again whatever it was before, so a test that wants it off has to do so
    // after this call.
    engine::Log::SetEchoToStderr(true);
    engine::Log::SetSink(std::move(previous));
    result.out = out.str();
    result.err = err.str();
    return result;
}

TEST(InspectOptionsTest, ParsesTheOptions) {
    // The value -12 starts with a dash like an option but must still be taken as the seed.
    auto parsed = InspectOptions::Parse({"--seed", "-12", "--mode", "challenge", "--rooms", "7",
                                         "--wrong-doors", "3", "--decorations", "4",
                                         "--wall-colors", "5", "--assets", "/somewhere"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(*parsed.options->seed, -12);
    EXPECT_EQ(parsed.options->mode, InspectMode::Challenge);
    EXPECT_EQ(parsed.options->rooms, 7);
    EXPECT_EQ(*parsed.options->assets, fs::path("/somewhere"));
    // Options replace the counts they name. The arguments above set no layout count, so the 6
    // comes through from the base.
    const RoomResourceCounts counts = parsed.options->CountsOver({20, 21, 22, 6});
    EXPECT_EQ(counts.WrongDoors, 3);
    EXPECT_EQ(counts.CenterDecorations, 4);
    EXPECT_EQ(counts.WallColors, 5);
    EXPECT_EQ(counts.Layouts, 6);

    // The largest 32-bit integer is still a seed; the list of bad arguments has the next number,
    // 2147483648.
    auto defaults = InspectOptions::Parse({"--seed", "2147483647"});
    ASSERT_TRUE(defaults.options);
    EXPECT_EQ(defaults.options->mode, InspectMode::Campaign);
    EXPECT_FALSE(defaults.options->ReadsSaves());
    EXPECT_EQ(defaults.options->CountsOver({20, 21, 22, 6}).WallColors, 22);
    EXPECT_TRUE(InspectOptions::Parse({"--help"}).options->help);

    auto profile = InspectOptions::Parse({"--profile", "10"});
    ASSERT_TRUE(profile.options) << profile.error;
    EXPECT_EQ(*profile.options->profile, 10);
    // With no folder given, saves stays unset, yet the run still counts as reading saves; the
    // player's own folder is used then.
    EXPECT_FALSE(profile.options->saves);
    EXPECT_TRUE(profile.options->ReadsSaves());
    EXPECT_TRUE(InspectOptions::Parse({"--mode", "infinite", "--saves", "d", "--rooms", "3"})
                    .options.has_value());
}

TEST(InspectOptionsTest, RejectsBadArguments) {
    // Covers missing, malformed and out-of-range values, and options that do not go together. A
    // room count of 10 is refused without a mode because the default is the campaign, whose floors
    // have set sizes; a profile is a campaign as well.
    const std::vector<std::vector<std::string_view>> bad = {
        {},
        {"--seed"},
        {"--seed", "seven"},
        {"--seed", "7x"},
        {"--seed", "2147483648"},
        {"--seed", "7", "--mode", "boss"},
        {"--seed", "7", "--rooms", "0"},
        {"--seed", "7", "--mode", "infinite", "--rooms", "-4"},
        {"--seed", "7", "--rooms", "10"},
        {"--seed", "7", "--wall-colors", "0"},
        {"--seed", "7", "--decorations", "100000"},
        {"--seed", "7", "extra"},
        {"--seed", "7", "--assets", ""},
        {"--profile", "3", "--saves", ""},
        {"--profile", "3", "--rooms", "4"},
    };
    for (const auto& args : bad) {
        auto parsed = InspectOptions::Parse(args);
        // An empty argument list has no last element, so it needs its own label; back() on it
        // would be undefined.
        EXPECT_FALSE(parsed.options) << (args.empty() ? "" : args.back());
        EXPECT_FALSE(parsed.error.empty());
    }
}

TEST_F(MansionInspectorTest, CampaignListsFloorsInTheirOwnNumberingAndTheSuperLevel) {
    const GameInfo info(7, {10, 20, 30, 40, 50}, 0, 0, 1);
    // The final 50 is a room count for the endless modes. The campaign must ignore it and list its
    // floors in full.
    const std::string json = MansionJson::Write(info, InspectMode::Campaign, {}, 50);
    EXPECT_NE(
        json.find("\"resourceCounts\": {\n    \"WrongDoors\": 10,\n    \"CenterDecorations\": 10,"
                  "\n    \"WallColors\": 8\n  }"),
        std::string::npos);
    // Room 0 of floor 1 of seed 7 ("R932-" in the mansion's golden test).
    EXPECT_NE(json.find("{\n      \"ID\": 1,\n      \"rooms\": [\n        {\n          \"ID\": 0,"
                        "\n          \"validDoor\": \"Right\",\n          \"WrongDoorID\": 9,"
                        "\n          \"CenterDecorationID\": 3,\n          \"WallColorID\": 2,"
                        "\n          \"LayoutID\": 0,\n          \"leftPlateNumbers\": 102,"
                        "\n          \"rightPlateNumbers\": 101\n        }"),
              std::string::npos);
    // Floor 2's first room is room 0 there and room 10 in the super level.
    EXPECT_NE(json.find("{\n      \"ID\": 2,\n      \"rooms\": [\n        {\n          \"ID\": 0,"),
              std::string::npos);
    const auto super = json.find("\"superLevel\": {\n    \"ID\": 99");
    ASSERT_NE(super, std::string::npos);
    // The search starts at the super level. Its rooms run through all floors, 10 + 20 + 30 + 40 +
    // 50 = 150, so the last ID is 149.
    EXPECT_NE(json.find("{\n        \"ID\": 149,", super), std::string::npos);
    // Each of the 150 rooms is printed twice, once under its floor and once in the super level.
    EXPECT_EQ(Occurrences(json, "\"validDoor\""), 300u);
    // A game made from a seed alone has no profile or progress to show, so these keys must be
    // absent rather than empty.
    EXPECT_EQ(json.find("\"endless\""), std::string::npos);
    EXPECT_EQ(json.find("\"profile\""), std::string::npos);
    EXPECT_EQ(json.find("\"progress\""), std::string::npos);
}

TEST_F(MansionInspectorTest, EndlessModesPrintTheAskedRoomsAndRestoreTheSettings) {
    const GameInfo info(7, {1}, 1, 0, 1);
    // The counts are wrong doors, decorations, wall colours and layouts. A single wall colour
    // leaves 0 as the one possible id, which makes the override visible in all 120 rooms.
    const std::string json = MansionJson::Write(info, InspectMode::Infinite, {3, 2, 1, 5}, 120);
    EXPECT_NE(json.find("\"mode\": \"infinite\""), std::string::npos);
    EXPECT_NE(json.find("\"endless\": {\n    \"ID\": 1"), std::string::npos);
    EXPECT_EQ(Occurrences(json, "\"validDoor\""), 120u);
    EXPECT_EQ(Occurrences(json, "\"WallColorID\": 0"), 120u);
    EXPECT_NE(json.find("\"LayoutID\": 4"), std::string::npos);
    EXPECT_EQ(json.find("\"floors\""), std::string::npos);

    // An endless level begins with two rooms, so asking for one shows that the output is cut to
    // the requested number.
    EXPECT_EQ(Occurrences(MansionJson::Write(info, InspectMode::Challenge, {}, 1), "\"ID\": 0"),
              1u);

    // Writing an endless mansion needs the global mode and counts changed for a while. Both must
    // be back afterwards: no mode, and 8 wall colours instead of the 1 passed above.
    EXPECT_EQ(GameModeSource::Current(), nullptr);
    EXPECT_EQ(RoomResourceCounts::Current().WallColors, 8);
}

// A player's data folder with a save made by the game's own store and progression: profile 1
// (the last used) and profile 3, saved at floor 2, room 7, and an infinite run.
class InspectSavesTest : public doorsworth::testing::StoreFixture {
protected:
    // Three different seeds, so that reading the wrong entry of the save shows up in the output.
    static constexpr int PROFILE_3_SEED = -424242;
    static constexpr int PROFILE_1_SEED = 5151;
    static constexpr int INFINITE_SEED = 987654;

    void SetUp() override {
        // The base comes first, since it provides the folder and store that the rest of this
        // method fills.
        StoreFixture::SetUp();
        saves = folder / QwPrefs::SAVES_FOLDER_NAME;
        GameProgression& progression = GameProgression::Instance();
        SaveProfile(progression, 3, PROFILE_3_SEED, 2, 7);
        // Profile 1 is saved after profile 3, which makes it the last used. Asking for profile 3
        // then shows that the argument decides and not the last one played.
        SaveProfile(progression, 1, PROFILE_1_SEED, 4, 3);
        progression.LoadInfiniteModeProgression(true);
        // CurrentGameInfo gives a reference, so these assignments change the loaded run itself,
        // and SaveProgression then stores it.
        progression.CurrentGameInfo().Seed = INFINITE_SEED;
        progression.CurrentGameInfo().MaxRoomReached = 33;
        progression.SaveProgression();
        Restart();
        // The tool reads files and not the store in memory, so the save must be on disk before any
        // test starts.
        ASSERT_TRUE(fs::exists(saves / QwPrefs::SAVE_FILE_NAME));
    }

    void TearDown() override {
        // Published counts are global to the process; they are withdrawn here so that the next
        // test starts from the defaults.
        RoomResourceCounts::Withdraw();
        StoreFixture::TearDown();
    }

    static void SaveProfile(GameProgression& progression, int profile, int seed, int level,
                            int room) {
        // Loading comes first because it selects the profile that SaveProgression writes to; the
        // game info is then replaced as a whole.
        progression.LoadProgression(profile);
        GameInfo info(seed, GameProgression::GetStandardRoomsConfig(), 0, 0, 1);
        // Raises the zero progress given above: level 2 and room 7 are stored as current level 2,
        // highest level 2 and best room 7.
        info.SaveProgress(level, room);
        progression.SetCurrentGameInfo(info);
        progression.SaveProgression();
    }

    // A copy of the save folder, for cases that change it.
    fs::path CopyOfSaves(const std::string& name) {
        // The copy lies beside the save folder, not inside it, so changing it leaves snapshots of
        // the real one alone.
        const fs::path copy = folder / name;
        fs::copy(saves, copy, fs::copy_options::recursive);
        return copy;
    }

    fs::path saves;
};

TEST_F(InspectSavesTest, ProfileGivesItsSeedAndProgressAndLeavesTheFolderAsItWas) {
    // Taken before the first run, and compared again after the last one, so that neither way of
    // naming the folder may touch it.
    const auto before = Snapshot(saves);
    const RunResult run = RunTool({"--profile", "3", "--saves", saves.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Snapshot(saves), before);

    EXPECT_NE(run.out.find("\"seed\": -424242,\n  \"mode\": \"campaign\",\n  \"profile\": 3,\n"
                           "  \"progress\": {\n    \"CurrentLevelId\": 2,\n    \"MaxLevelId\": 2,\n"
                           "    \"MaxRoomReached\": 7\n  },\n"),
              std::string::npos)
        << run.out;
    // Apart from the two added keys, the mansion is that of the seed.
    const RunResult seed = RunTool({"--seed", std::to_string(PROFILE_3_SEED)});
    ASSERT_EQ(seed.status, 0);
    // Progress is printed next to the mansion but must not shape it. Both outputs are compared as
    // parsed JSON once the two extra keys are removed.
    EXPECT_EQ(WithoutKeys(run.out, {"profile", "progress"}), WithoutKeys(seed.out, {}));

    // --profile alone reads the player's folder.
    const RunResult player = RunTool({"--profile", "1"});
    ASSERT_EQ(player.status, 0) << player.err;
    // Finding 5151 shows that the default folder in this test is the one SetUp filled, and that
    // profile 1 is not mixed up with profile 3.
    EXPECT_NE(player.out.find("\"seed\": 5151,"), std::string::npos);
    EXPECT_NE(player.out.find("{\n    \"CurrentLevelId\": 4,\n    \"MaxLevelId\": 4,\n    "
                              "\"MaxRoomReached\": 3\n  }"),
              std::string::npos);
    EXPECT_EQ(Snapshot(saves), before);
}

TEST_F(InspectSavesTest, InfiniteModeReadsTheStoredRun) {
    const auto before = Snapshot(saves);
    const RunResult run =
        RunTool({"--mode", "infinite", "--saves", saves.string(), "--rooms", "6"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Snapshot(saves), before);
    EXPECT_NE(run.out.find("\"progress\": {\n    \"CurrentLevelId\": 1,\n    \"MaxLevelId\": 1,\n"
                           "    \"MaxRoomReached\": 33\n  }"),
              std::string::npos);
    // The infinite run belongs to no profile, so progress is printed without a profile number.
    EXPECT_EQ(run.out.find("\"profile\""), std::string::npos);
    const RunResult seed =
        RunTool({"--seed", std::to_string(INFINITE_SEED), "--mode", "infinite", "--rooms", "6"});
    // Both runs ask for 6 rooms, as the requested count and not the stored best of 33 sets the
    // length of the list.
    EXPECT_EQ(WithoutKeys(run.out, {"progress"}), WithoutKeys(seed.out, {}));
}

// A save stopped between its two renames leaves the checksum under its temporary name; the
// game finishes the rename when it loads, the inspector only reads.
TEST_F(InspectSavesTest, InterruptedSaveIsReadAsTheGameReadsItWithoutFinishingIt) {
    const fs::path interrupted = CopyOfSaves("Interrupted");
    // Moves the valid checksum to its temporary name, as if the save file had been renamed and its
    // checksum had not.
    fs::rename(interrupted / QwPrefs::CHECKSUM_FILE_NAME, interrupted / "prefs.md5.tmp");
    // The final name now holds a checksum that does not fit the save, so the tool has to consider
    // the temporary one to accept the folder.
    WriteAll(interrupted / QwPrefs::CHECKSUM_FILE_NAME, "0123456789abcdef0123456789abcdef");
    // A leftover temporary save must neither be read in place of the real one nor be removed.
    WriteAll(interrupted / "prefs.sav.tmp", "left over");
    const auto before = Snapshot(interrupted);

    const RunResult run = RunTool({"--profile", "3", "--saves", interrupted.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"seed\": -424242,"), std::string::npos);
    // Covers the temporary names too: a rename completed by the tool would change the keys of the
    // snapshot.
    EXPECT_EQ(Snapshot(interrupted), before);
}

TEST_F(InspectSavesTest, FoldersThatGiveNoGameExitWithStatus2) {
    const fs::path damaged = CopyOfSaves("Damaged");
    std::string text = ReadAll(damaged / QwPrefs::SAVE_FILE_NAME);
    const auto at = text.find("profile_3_maxroomreached=7");
    ASSERT_NE(at, std::string::npos);
    // Changes the stored best room from 7 to 9 and nothing else. The file stays well formed and
    // equally long, so the checksum is what gives the damage away.
    text[at + std::string("profile_3_maxroomreached=").size()] = '9';
    WriteAll(damaged / QwPrefs::SAVE_FILE_NAME, text);

    const fs::path noSave = CopyOfSaves("NoSave");
    fs::remove(noSave / QwPrefs::SAVE_FILE_NAME);

    // A store with profile 2 only and no infinite run.
    const fs::path other = folder / "Other";
    // The progression is reset after the store is swapped, so that the next Instance call works on
    // the new store and not on the old one.
    Prefs::SetInstance(std::make_unique<QwPrefs>(other));
    GameProgression::ResetInstance();
    SaveProfile(GameProgression::Instance(), 2, 1, 1, 1);
    // Leaves a profile that exists but has no seed, which must be reported differently from a
    // profile that was never saved.
    Prefs::Instance().DeleteKey("profile_2_seed");
    Restart();

    const std::string s = saves.string();
    // Each case pairs the arguments with a part of the message expected on the error stream. They
    // go from bad or clashing arguments to folders that are damaged, incomplete, absent or lack
    // the requested game.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--profile", "4", "--saves", s}, "profile 4 does not exist in " + s},
        {{"--profile", "0", "--saves", s}, "profiles run from 1 to 10"},
        {{"--profile", "11"}, "profiles run from 1 to 10"},
        {{"--profile", "3", "--seed", "5"}, "--seed and --profile both name the game"},
        {{"--seed", "5", "--mode", "infinite", "--saves", s}, "--seed and --saves"},
        {{"--profile", "3", "--mode", "infinite", "--saves", s}, "--profile is a campaign"},
        {{"--saves", s}, "--saves needs --profile N"},
        {{"--mode", "challenge", "--saves", s}, "challenges are not saved"},
        {{"--profile", "3", "--saves", damaged.string()}, "is damaged"},
        {{"--profile", "3", "--saves", noSave.string()}, "prefs.sav is missing"},
        {{"--profile", "3", "--saves", (folder / "Nowhere").string()}, "no save folder at"},
        {{"--profile", "2", "--saves", other.string()}, "has no stored seed"},
        {{"--mode", "infinite", "--saves", other.string()}, "no infinite run is stored"},
    };
    for (const auto& c : cases) {
        // The snapshot is taken for each case, although a single one names this folder, which
        // keeps the loop free of special cases.
        const auto damagedBefore = Snapshot(damaged);
        const RunResult run = RunTool(c.args);
        EXPECT_EQ(run.status, InspectTool::EXIT_BAD_ARGUMENTS) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // A failed run must print no partial JSON, so that whatever reads the output cannot take
        // it for a mansion.
        EXPECT_TRUE(run.out.empty()) << c.message;
        // The game would start a damaged store empty and write it; the inspector must not.
        EXPECT_EQ(Snapshot(damaged), damagedBefore);
    }
    // Looking for saves in a folder that does not exist must not create it.
    EXPECT_FALSE(fs::exists(folder / "Nowhere"));
}

class InspectCountsTest : public doorsworth::testing::StoreFixture {};

TEST_F(InspectCountsTest, CountsComeFromTheRoomResourcesAndOptionsOverrideThem) {
    // A small scene with 3 wrong doors, 2 decorations and 4 wall colours, all different from the
    // defaults of 10, 10 and 8. The camera comes first, so the reader has to search for the right
    // object. The other folders get cut or altered forms of this text.
    const std::string table = "objects:\n"
                              "  - name: Camera\n"
                              "    components:\n"
                              "      - type: Camera\n"
                              "        backgroundColor: \"#000000\"\n"
                              "  - name: RoomResources\n"
                              "    components:\n"
                              "      - type: RoomResources\n"
                              "        WrongDoors: [a, b, c]\n"
                              "        CenterDecorations: [a, b]\n"
                              "        Floors: [a, b, c, d, e, f]\n"
                              "        WallColors: [\"#111111\", \"#222222\", \"#333333\", "
                              "\"#444444\"]\n";
    const fs::path good = folder / "Good";
    WriteAll(RoomResourcesFile::ScenePath(good), table);
    const fs::path empty = folder / "Empty";
    // Cuts the text at the wall colours and puts an empty list there. The first two lists stay
    // valid, yet the expected counts are all defaults: one empty list rejects the whole table
    // instead of giving 3, 2 and 8.
    WriteAll(RoomResourcesFile::ScenePath(empty),
             table.substr(0, table.find("        WallColors: [\"#1")) + "        WallColors: []\n");
    const fs::path broken = folder / "Broken";
    // The text stops inside an open bracket and brace, so it fails in the parser itself.
    WriteAll(RoomResourcesFile::ScenePath(broken), "objects: [\n  - {name: ");
    const fs::path without = folder / "Without";
    // Keeps the camera and drops the object with the counts: a valid scene that has nothing to
    // read.
    WriteAll(RoomResourcesFile::ScenePath(without), table.substr(0, table.find("  - name: Room")));
    const fs::path scalar = folder / "Scalar";
    // Valid YAML, but a plain text where a mapping with objects is expected.
    WriteAll(RoomResourcesFile::ScenePath(scalar), "just text\n");

    // The counts text begins with the number of wrong doors and runs to the last count, so it can
    // be set between the key and the closing brace below. The flag says whether the run must log
    // that it fell back to the defaults.
    const struct {
        fs::path assets;
        std::vector<std::string> options;
        std::string counts;
        bool logged;
    } cases[] = {
        {good, {}, "3,\n    \"CenterDecorations\": 2,\n    \"WallColors\": 4", false},
        {good,
         {"--wall-colors", "9", "--wrong-doors", "1"},
         "1,\n    \"CenterDecorations\": 2,\n    \"WallColors\": 9",
         false},
        {folder / "Missing",
         {},
         "10,\n    \"CenterDecorations\": 10,\n    \"WallColors\": 8",
         true},
        {folder / "Missing",
         {"--decorations", "5"},
         "10,\n    \"CenterDecorations\": 5,\n    \"WallColors\": 8",
         true},
        {empty, {}, "10,\n    \"CenterDecorations\": 10,\n    \"WallColors\": 8", true},
        {broken, {}, "10,\n    \"CenterDecorations\": 10,\n    \"WallColors\": 8", true},
        {without, {}, "10,\n    \"CenterDecorations\": 10,\n    \"WallColors\": 8", true},
        {scalar, {}, "10,\n    \"CenterDecorations\": 10,\n    \"WallColors\": 8", true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--seed", "7", "--assets", c.assets.string()};
        // Options come after the common arguments. They also apply on top of the defaults: with a
        // missing scene, 5 decorations give 10, 5 and 8.
        args.insert(args.end(), c.options.begin(), c.options.end());
        const RunResult run = RunTool(args);
        // A scene that gives no counts is not an error for the tool; it goes on with the defaults
        // and reports success.
        EXPECT_EQ(run.status, 0) << c.assets;
        EXPECT_NE(run.out.find("\"resourceCounts\": {\n    \"WrongDoors\": " + c.counts + "\n  }"),
                  std::string::npos)
            << c.assets << "\n"
            << run.out.substr(0, 120);
        // Exactly one line per fallback, so neither a silent default nor a repeated warning
        // passes.
        EXPECT_EQ(run.logged.size(), c.logged ? 1u : 0u) << c.assets;
        // EXPECT_EQ does not stop the test, so the list may still be empty here and has to be
        // checked before its first line is read.
        if (c.logged && !run.logged.empty()) {
            EXPECT_NE(run.logged[0].find(RoomResourcesFile::ScenePath(c.assets).string()),
                      std::string::npos)
                << run.logged[0];
        }
    }
}

TEST(RoomResourcesFileTest, TheGamesOwnSceneGivesCounts) {
    const fs::path assets = engine::FindAssetsFolder(engine::ExecutablePath());
    const RoomCountsReadResult read =
        RoomResourcesFile::ReadCounts(RoomResourcesFile::ScenePath(assets));
    // Stops here on failure, because the checks below dereference the counts.
    ASSERT_TRUE(read.counts) << read.error;
    // Asks for at least one of each and not for exact numbers, so adding or removing art in the
    // scene does not break the test.
    EXPECT_GE(read.counts->WrongDoors, 1);
    EXPECT_GE(read.counts->CenterDecorations, 1);
    EXPECT_GE(read.counts->WallColors, 1);
}

} // namespace
} // namespace doorsworth::inspect
