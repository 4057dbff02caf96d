/*
 * Holds the picture counts that levels and rooms draw from, in one slot of the current services'
 * state. Publishing corrects the counts before storing them, and withdrawing restores the
 * defaults. Readers get a copy, so a later publish leaves levels already built as they are.
 */
#include "model/RoomResourceCounts.h"

#include "core/GameServices.h"

#include "engine/platform/Log.h"

#include <string>

namespace doorsworth {

namespace {
RoomResourceCounts& Published() {
    struct Held {
        RoomResourceCounts counts;
    };
    return GameServices::Current().State().Get<Held>().counts;
}

int AtLeastOne(int count, const char* what) {
    if (count >= 1) {
        return count;
    }
    engine::Log::Error(std::string("RoomResourceCounts: ") + what + " count " +
                       std::to_string(count) + " is below 1; using 1");
    return 1;
}
} // namespace

RoomResourceCounts RoomResourceCounts::Current() {
    return Published();
}

RoomResourceCounts RoomResourceCounts::Checked() const {
    // Each count is corrected on its own: 0 wall colours become 1 while the other counts stay.
    RoomResourceCounts checked = *this;
    checked.WrongDoors = AtLeastOne(WrongDoors, "wrong-door figure");
    checked.CenterDecorations = AtLeastOne(CenterDecorations, "centre decoration");
    checked.WallColors = AtLeastOne(WallColors, "wall colour");
    checked.Layouts = AtLeastOne(Layouts, "layout");
    return checked;
}

void RoomResourceCounts::Publish(const RoomResourceCounts& counts) {
    Published() = counts.Checked();
}

void RoomResourceCounts::Withdraw() {
    Published() = RoomResourceCounts{};
}

} // namespace doorsworth
