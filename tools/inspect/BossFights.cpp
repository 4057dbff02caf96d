#include "BossFights.h"

#include "boss/Boss.h"
#include "boss/BossResources.h"

#include "engine/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace doorsworth::inspect {

std::optional<BossFights> BossFights::Read(const std::filesystem::path& assetsFolder,
                                           std::string& error) {
    const std::filesystem::path file = assetsFolder / "Resources" / "Bosses" / "BossResources.yaml";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt; // a data folder without bosses
    }
    std::stringstream text;
    text << in.rdbuf();
    // The table's pictures and clips are looked for under its own assets folder.
    engine::Resources::SetRoot(assetsFolder / "Resources");
    std::vector<engine::DataError> errors;
    const auto table = BossResources::Parse(text.str(), file.string(), errors);
    if (!table) {
        error = errors.empty() ? "unreadable " + file.string() : errors.front().ToString();
        return std::nullopt;
    }
    BossFights fights;
    for (int level = 0; level <= 5; ++level) {
        const BossInfo* info = table->GetLevelBossInfo(level);
        // A table with too few steps is fought with the fewest a boss may have.
        fights.levels.push_back(
            {info->SceneName, std::max(info->NbSteps, BossResources::MIN_STEPS)});
    }
    return fights;
}

std::vector<Step> BossFights::Sequence(const Fight& fight, int seed, int levelID) {
    return Boss(fight.NbSteps, BossSeed(seed, levelID)).Sequence();
}

} // namespace doorsworth::inspect
