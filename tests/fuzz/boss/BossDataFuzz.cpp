#include "boss/BossPoses.h"
#include "boss/BossResources.h"

#include "engine/anim/MediaComponents.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// The boss table and the pose files, on any bytes, against the game's own pictures and sounds
// (so real sprite and clip paths resolve). What the table accepts holds a boss room 0 to 5 for
// every boss, and a table read without errors is playable. What the pose reader accepts, its
// writer gives back as a file that reads and writes to the same text again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        engine::Log::SetEchoToStderr(false);
        engine::Resources::SetRoot(DOORSWORTH_DEFAULT_ASSETS_DIR "/Resources");
        engine::RegisterRenderComponents();
        engine::RegisterMediaComponents();
        return true;
    }();
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::vector<engine::DataError> errors;
    if (const auto table = doorsworth::BossResources::Parse(text, "fuzz.yaml", errors)) {
        for (int level = 0; level <= 5; ++level) {
            const doorsworth::BossInfo* boss = table->GetLevelBossInfo(level);
            if (boss == nullptr || boss->bossIndex < 0 || boss->bossIndex > 5)
                std::abort();
            if (errors.empty() && (boss->NbSteps < doorsworth::BossResources::MIN_STEPS ||
                                   boss->Icon == nullptr || boss->SceneName.empty()))
                std::abort();
        }
        (void)table->AudioTable();
    }

    errors.clear();
    if (const auto poses = doorsworth::BossPoses::Parse(text, "fuzz.yaml", errors)) {
        const std::string written = doorsworth::BossPoses::Write(poses->steps, "");
        std::vector<engine::DataError> again;
        const auto reread = doorsworth::BossPoses::Parse(written, "fuzz.yaml", again);
        if (!reread || reread->steps.size() != poses->steps.size() ||
            doorsworth::BossPoses::Write(reread->steps, "") != written)
            std::abort();
    }
    return 0;
}
