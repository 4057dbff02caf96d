#include "InspectOptions.h"
#include "MansionJson.h"
#include "ModelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace doorsworth::inspect {
namespace {

using MansionInspectorTest = doorsworth::testing::ModelTest;

std::size_t Occurrences(const std::string& text, const std::string& needle) {
    std::size_t count = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
        ++count;
    }
    return count;
}

TEST(InspectOptionsTest, ParsesTheOptions) {
    auto parsed =
        InspectOptions::Parse({"--seed", "-12", "--mode", "challenge", "--rooms", "7",
                               "--wrong-doors", "3", "--decorations", "4", "--wall-colors", "5"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(*parsed.options->seed, -12);
    EXPECT_EQ(parsed.options->mode, InspectMode::Challenge);
    EXPECT_EQ(parsed.options->rooms, 7);
    EXPECT_EQ(parsed.options->counts.WrongDoors, 3);
    EXPECT_EQ(parsed.options->counts.CenterDecorations, 4);
    EXPECT_EQ(parsed.options->counts.WallColors, 5);

    auto defaults = InspectOptions::Parse({"--seed", "2147483647"});
    ASSERT_TRUE(defaults.options);
    EXPECT_EQ(defaults.options->mode, InspectMode::Campaign);
    EXPECT_EQ(defaults.options->counts.WrongDoors, 10);
    EXPECT_TRUE(InspectOptions::Parse({"--help"}).options->help);
}

TEST(InspectOptionsTest, RejectsBadArguments) {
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
    };
    for (const auto& args : bad) {
        auto parsed = InspectOptions::Parse(args);
        EXPECT_FALSE(parsed.options) << (args.empty() ? "" : args.back());
        EXPECT_FALSE(parsed.error.empty());
    }
}

TEST_F(MansionInspectorTest, CampaignListsFloorsInTheirOwnNumberingAndTheSuperLevel) {
    const GameInfo info(7, {10, 20, 30, 40, 50}, 0, 0, 1);
    const std::string json = MansionJson::Write(info, InspectMode::Campaign, {}, 50);
    EXPECT_NE(json.find("\"resourceCounts\": {\"WrongDoors\": 10, \"CenterDecorations\": 10, "
                        "\"WallColors\": 8}"),
              std::string::npos);
    // Room 0 of floor 1 of seed 7 ("R932-" in the mansion's golden test).
    EXPECT_NE(json.find("{\"ID\": 1, \"rooms\": [\n      {\"ID\": 0, \"validDoor\": \"Right\", "
                        "\"WrongDoorID\": 9, \"CenterDecorationID\": 3, \"WallColorID\": 2, "
                        "\"LayoutID\": 0, \"leftPlateNumbers\": 102, \"rightPlateNumbers\": 101}"),
              std::string::npos);
    // Floor 2's first room is room 0 there and room 10 in the super level.
    EXPECT_NE(json.find("{\"ID\": 2, \"rooms\": [\n      {\"ID\": 0,"), std::string::npos);
    const auto super = json.find("\"superLevel\": {\"ID\": 99");
    ASSERT_NE(super, std::string::npos);
    EXPECT_NE(json.find("{\"ID\": 149,", super), std::string::npos);
    EXPECT_EQ(Occurrences(json, "\"validDoor\""), 300u);
    EXPECT_EQ(json.find("\"endless\""), std::string::npos);
}

TEST_F(MansionInspectorTest, EndlessModesPrintTheAskedRoomsAndRestoreTheSettings) {
    const GameInfo info(7, {1}, 1, 0, 1);
    const std::string json = MansionJson::Write(info, InspectMode::Infinite, {3, 2, 1, 5}, 120);
    EXPECT_NE(json.find("\"mode\": \"infinite\""), std::string::npos);
    EXPECT_NE(json.find("\"endless\": {\"ID\": 1"), std::string::npos);
    EXPECT_EQ(Occurrences(json, "\"validDoor\""), 120u);
    EXPECT_EQ(Occurrences(json, "\"WallColorID\": 0"), 120u);
    EXPECT_NE(json.find("\"LayoutID\": 4"), std::string::npos);
    EXPECT_EQ(json.find("\"floors\""), std::string::npos);

    EXPECT_EQ(Occurrences(MansionJson::Write(info, InspectMode::Challenge, {}, 1), "\"ID\": 0"),
              1u);

    EXPECT_EQ(GameModeSource::Current(), nullptr);
    EXPECT_EQ(RoomResourceCounts::Current().WallColors, 8);
}

} // namespace
} // namespace doorsworth::inspect
