/*
 * Gives each tracked object a slot and a generation, so that a stored pair can be tested after the
 * object is gone. Slots are reused through a free list and the generation goes up at each reuse.
 */
#include "engine/core/Weak.h"

#include <vector>

namespace engine {

namespace {
struct Slot {
    std::uint32_t generation = 0;
    bool alive = false;
};
struct SlotTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
};
// Never destroyed: objects still alive at exit may outlive every other static.
SlotTable& Table() {
    static SlotTable* table = new SlotTable();
    return *table;
}
} // namespace

Tracked::Tracked() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        slot_ = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back({});
    } else {
        slot_ = table.free.back();
        table.free.pop_back();
    }
    Slot& slot = table.slots[slot_];
    ++slot.generation;
    slot.alive = true;
    generation_ = slot.generation;
}

Tracked::~Tracked() {
    SlotTable& table = Table();
    table.slots[slot_].alive = false;
    table.free.push_back(slot_);
}

// If slot 3 is freed at generation 1 and taken again at generation 2, the old pair (3, 1) no
// longer matches.
bool Tracked::IsAlive(std::uint32_t slot, std::uint32_t generation) {
    const SlotTable& table = Table();
    return slot < table.slots.size() && table.slots[slot].alive &&
           table.slots[slot].generation == generation;
}

} // namespace engine
