#pragma once

#include "boss/BossStep.h"

#include "engine/data/DataError.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace doorsworth {

// A boss's authored poses, one file per boss (Bosses/Poses/<Boss>), read by the boss view and
// written back by the bake tool:
//
//   poses:
//     - Didoz: {Sprite: Art/Boss/Didoz/ready, Position: [-4, -3.3], OrderInLayer: 30}
//       Boss: {Sprite: Art/Boss/Knight/idle0, Position: [3.6, -1], OrderInLayer: 20,
//              spritesArray: [Art/Boss/Knight/idle0, Art/Boss/Knight/idle1]}
//       playClip1: true
//       specialClip: Audio/Sfx/BossKnight/knight1
//
// Accessories appear only when a boss has them. Rotation is in degrees (default 0).
struct BossPoses {
    static constexpr const char* RESOURCE_KIND = "BossPoses";

    std::vector<BossStep> steps;

    // Every problem goes to `errors` with its line and field: a pose without Didoz's or the
    // boss's picture, a sprite or clip that does not exist, a field of the wrong kind. Null
    // when the text is not a pose file at all. Never throws.
    static std::shared_ptr<BossPoses> Parse(std::string_view text, const std::string& origin,
                                            std::vector<engine::DataError>& errors);
    // The file text of `steps`, after `header` (comment lines kept from the old file).
    static std::string Write(const std::vector<BossStep>& steps, const std::string& header);
    // The comment lines at the top of a pose file.
    static std::string Header(std::string_view text);
    // The resource loader (kind "BossPoses"), which logs the problems it finds.
    static void RegisterLoader();
};

} // namespace doorsworth
