#include "audio/BossAudioTable.h"

namespace doorsworth {

namespace {
const BossAudioTable* mainTable = nullptr;
}

const BossAudioTable* BossAudioTable::Main() {
    return mainTable;
}

void BossAudioTable::SetMain(const BossAudioTable* table) {
    mainTable = table;
}

} // namespace doorsworth
