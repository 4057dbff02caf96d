/*
 * Keeps one pointer to the published table in the current GameServices' state; MainTable() returns
 * a reference to it, so SetMain writes through the same accessor that Main reads.
 */
#include "audio/BossAudioTable.h"

#include "core/GameServices.h"

namespace doorsworth {

namespace {
const BossAudioTable*& MainTable() {
    struct Held {
        const BossAudioTable* table = nullptr;
    };
    return GameServices::Current().State().Get<Held>().table;
}
} // namespace

const BossAudioTable* BossAudioTable::Main() {
    return MainTable();
}

void BossAudioTable::SetMain(const BossAudioTable* table) {
    MainTable() = table;
}

} // namespace doorsworth
