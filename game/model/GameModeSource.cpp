#include "model/GameModeSource.h"

namespace doorsworth {

namespace {
const GameModeSource*& Registered() {
    static const GameModeSource* source = nullptr;
    return source;
}
} // namespace

const GameModeSource* GameModeSource::Current() {
    return Registered();
}

void GameModeSource::SetCurrent(const GameModeSource* source) {
    Registered() = source;
}

bool GameModeSource::IsEndless() {
    const GameModeSource* source = Registered();
    return source != nullptr && (source->IsInfiniteMode() || source->IsChallengeMode());
}

} // namespace doorsworth
