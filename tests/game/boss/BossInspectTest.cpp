/*
 * Runs the inspector in-process with a seed and compares the boss entries of its JSON with the
 * boss table and with sequences drawn afresh from that seed. A helper turns arguments into parsed
 * JSON, and a shared lambda then checks the tutorial boss as level 0 and floors 1 to 5 in the same
 * way. The super level and the infinite mode are checked for what they must leave out.
 */
#include "InspectTool.h"
#include "model/StoreFixture.h"

#include "boss/Boss.h"
#include "boss/BossResources.h"
#include "startup/GameComponents.h"

#include "engine/data/JsonWriter.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Log.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace doorsworth {
namespace {

using BossInspectTest = testing::StoreFixture;

engine::JsonDocument Inspect(const std::vector<std::string>& args) {
    // The views point into the strings of args, which outlive the Run call.
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    engine::Log::SetEchoToStderr(false);
    const int status = inspect::InspectTool::Run(views, engine::ExecutablePath(), out, err);
    engine::Log::SetEchoToStderr(true);
    EXPECT_EQ(status, 0) << err.str();
    return engine::JsonDocument::parse(out.str());
}

// Designers and bug reports read a profile's fights from the inspector: the same bosses and the
// same sequences the boss scene draws.
TEST_F(BossInspectTest, EveryFloorAndTheTutorialNameTheirBossWithTheSequenceTheFightDraws) {
    const std::string assets = engine::Harness::DefaultAssets().string();
    const auto json = Inspect({"--seed", "7", "--assets", assets});

    engine::Harness harness;
    RegisterGameComponents();
    const auto table = engine::Resources::Load<BossResources>("Bosses/BossResources");
    ASSERT_NE(table, nullptr);
    const auto expect = [&](const engine::JsonDocument& boss, int level) {
        SCOPED_TRACE(level);
        const BossInfo& info = *table->GetLevelBossInfo(level);
        EXPECT_EQ(boss["SceneName"], info.SceneName);
        EXPECT_EQ(boss["NbSteps"], info.NbSteps);
        std::vector<std::string> steps;
        // The expected steps are drawn here and not read back from the inspector. The seed depends
        // on the level: 7 stays 7 for the tutorial and becomes 21 on floor 2.
        const Boss fight(info.NbSteps, BossSeed(7, level));
        for (const Step step : fight.Sequence()) {
            steps.push_back(step == Step::Left ? "Left" : "Right");
        }
        EXPECT_EQ(boss["sequence"].get<std::vector<std::string>>(), steps);
    };
    ASSERT_TRUE(json.contains("tutorialBoss"));
    expect(json["tutorialBoss"], 0);
    ASSERT_EQ(json["floors"].size(), 5u);
    for (int level = 1; level <= 5; ++level) {
        // The array starts at 0 while the IDs start at 1, so floor 3 sits at index 2.
        const auto& floor = json["floors"][static_cast<std::size_t>(level - 1)];
        ASSERT_EQ(floor["ID"], level);
        ASSERT_TRUE(floor.contains("boss"));
        expect(floor["boss"], level);
    }
    EXPECT_FALSE(json["superLevel"].contains("boss"));

    const auto endless = Inspect({"--seed", "7", "--mode", "infinite", "--assets", assets});
    EXPECT_FALSE(endless.contains("tutorialBoss"));
}

} // namespace
} // namespace doorsworth
