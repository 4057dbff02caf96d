#include "scene/RoomResources.h"

#include "model/RoomResourceCounts.h"

#include "engine/core/Weak.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace doorsworth {

namespace {
engine::Weak<RoomResources>& MainTable() {
    static engine::Weak<RoomResources> table;
    return table;
}
} // namespace

RoomResources* RoomResources::Main() {
    return MainTable().Get();
}

void RoomResources::SetMain(RoomResources* resources) {
    MainTable() = engine::Weak<RoomResources>(resources);
    if (resources == nullptr) {
        RoomResourceCounts::Withdraw();
        return;
    }
    RoomResourceCounts counts;
    counts.WrongDoors = static_cast<int>(resources->WrongDoors.size());
    counts.CenterDecorations = static_cast<int>(resources->CenterDecorations.size());
    counts.WallColors = static_cast<int>(resources->WallColors.size());
    counts.Layouts = static_cast<int>(
        std::min({resources->Floors.size(), resources->Walls.size(), resources->Frames.size()}));
    RoomResourceCounts::Publish(counts);
}

void RoomResources::OnEnable() {
    engine::Log::Plain(std::string("Wall extension == null ? ") +
                       (WallsExtension.empty() ? "True" : "False"));
}

} // namespace doorsworth
